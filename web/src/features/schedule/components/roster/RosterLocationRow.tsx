// One place of the day: its name and kind, an address that is geocoded when typed, the map, and
// the parking, hospital and description notes.
import { useEffect, useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Checkbox } from "@/components/primitives/Checkbox";
import { SelectField } from "@/components/primitives/Input/SelectField";

import { geocodeAddress } from "../../data/placesClient";
import type { ShootDayLocation } from "../../data/useShootDayLocations";
import { coordsText, LOCATION_KINDS } from "../../model/rosterPanel";
import { AddressAutocomplete } from "../AddressAutocomplete";
import { MapEmbed } from "../MapEmbed";

export type LocationChanges = Partial<
  Pick<ShootDayLocation, "name" | "kind" | "address" | "lat" | "lon" | "show_map" | "parking_detail" | "hospital_detail" | "description">
>;

/** A text field that sends its value when it is left and differs from what is stored. */
function LeaveField(props: { stored: string; label: string; placeholder: string; disabled: boolean; onCommit(value: string): void }) {
  const [text, setText] = useState(props.stored);
  useEffect(() => setText(props.stored), [props.stored]);
  return (
    <input
      aria-label={props.label}
      placeholder={props.placeholder}
      disabled={props.disabled}
      value={text}
      onChange={(event) => setText(event.target.value)}
      onBlur={() => {
        if (text !== props.stored) props.onCommit(text);
      }}
      className="h-8 w-full min-w-0 rounded border border-border bg-transparent px-2 text-sm"
    />
  );
}

/** An address search field for a note: a suggestion is taken at once, typing when left. */
function NoteAddressField(props: { stored: string; placeholder: string; canEdit: boolean; onCommit(value: string): void }) {
  const [text, setText] = useState(props.stored);
  useEffect(() => setText(props.stored), [props.stored]);
  if (!props.canEdit) return <p className="text-sm">{props.stored || "—"}</p>;
  return (
    <AddressAutocomplete
      value={props.stored}
      placeholder={props.placeholder}
      onChange={setText}
      onSelect={(place) => {
        setText(place.address);
        props.onCommit(place.address);
      }}
      onBlur={() => {
        if (text !== props.stored) props.onCommit(text);
      }}
    />
  );
}

export function RosterLocationRow(props: {
  location: ShootDayLocation;
  canEdit: boolean;
  update(fields: LocationChanges): void;
  remove(): void;
}) {
  const { location, canEdit, update } = props;
  const [address, setAddress] = useState(location.address ?? "");
  useEffect(() => setAddress(location.address ?? ""), [location.address]);
  const leaveAddress = () => {
    const typed = address.trim();
    if (typed === (location.address ?? "").trim()) return;
    if (typed === "") {
      update({ address: null, lat: null, lon: null });
      return;
    }
    update({ address: typed });
    geocodeAddress(typed)
      .then((place) => update(place ? { lat: place.lat, lon: place.lon } : { lat: null, lon: null }))
      .catch(() => undefined);
  };
  const located = typeof location.lat === "number" && typeof location.lon === "number";
  return (
    <li className="space-y-2 rounded-md border border-border p-2" data-testid="roster-location">
      <div className="flex items-center gap-2">
        <LeaveField
          stored={location.name ?? ""}
          label="Location name"
          placeholder="Location name"
          disabled={!canEdit}
          onCommit={(name) => update({ name })}
        />
        <SelectField
          aria-label="Location kind"
          disabled={!canEdit}
          containerStyle={{ width: 112, flexShrink: 0 }}
          value={location.kind}
          onChange={(event) => update({ kind: event.target.value })}
        >
          {LOCATION_KINDS.map((kind) => (
            <option key={kind.value} value={kind.value}>
              {kind.label}
            </option>
          ))}
        </SelectField>
        {canEdit && (
          <button
            type="button"
            aria-label="Remove location"
            className="rounded p-1 text-muted-foreground hover:bg-muted"
            onClick={props.remove}
          >
            <Icon name="trash-2" size="sm" />
          </button>
        )}
      </div>
      <AddressAutocomplete
        value={location.address ?? ""}
        disabled={!canEdit}
        placeholder={canEdit ? "Search address" : "No address"}
        onChange={setAddress}
        onSelect={(place) => {
          setAddress(place.address);
          update({ address: place.address, lat: place.lat, lon: place.lon });
        }}
        onBlur={leaveAddress}
      />
      <div className="flex items-center justify-between gap-2 text-xs text-muted-foreground">
        <span className="tabular-nums" data-testid="roster-location-coords">
          {coordsText(location.lat, location.lon)}
        </span>
        <label className="flex items-center gap-1.5">
          <Checkbox
            aria-label="Show map"
            disabled={!canEdit}
            checked={location.show_map}
            onCheckedChange={(checked) => update({ show_map: checked === true })}
          />
          Show map
        </label>
      </div>
      {location.show_map && located && (
        <MapEmbed lat={location.lat} lon={location.lon} address={location.address} className="h-[160px] min-h-[160px]" />
      )}
      <NoteAddressField
        stored={location.parking_detail ?? ""}
        placeholder="Parking: gate, lot, rules"
        canEdit={canEdit}
        onCommit={(parking_detail) => update({ parking_detail })}
      />
      <NoteAddressField
        stored={location.hospital_detail ?? ""}
        placeholder="Hospital: name, address, phone"
        canEdit={canEdit}
        onCommit={(hospital_detail) => update({ hospital_detail })}
      />
      {canEdit ? (
        <LeaveField
          stored={location.description ?? ""}
          label="Location description"
          placeholder="Notes about this place"
          disabled={false}
          onCommit={(description) => update({ description })}
        />
      ) : (
        <p className="text-sm">{location.description || "—"}</p>
      )}
    </li>
  );
}
