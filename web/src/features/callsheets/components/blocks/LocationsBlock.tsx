// The day's locations with parking and nearest hospital; in the editor every field is typed over
// and written to the shoot day's location.

import type { CallsheetLocation, HospitalDetail } from "../../model/callsheetMeta";
import { BlockSection } from "../document/BlockSection";
import type { BlockProps } from "../document/blockProps";
import { useCallsheetLocationEditing } from "../document/CallsheetLocationEditing";
import { InlineTextField } from "../document/InlineTextField";
import { useRenderMode } from "../document/renderMode";
import { AddRowButton, RowDeleteButton } from "../document/RowButtons";
import { SectionHeader } from "../document/SectionHeader";
import { ColumnSettings, columnVisibility } from "./columnSettings";

/** The hospital columns a change of one hospital field writes: the whole detail, the change laid over. */
export function hospitalUpdate(location: CallsheetLocation, change: Partial<HospitalDetail>) {
  const detail = { name: "", address: "", phone: "", ...location.hospitalDetail, ...change };
  return { hospital_name: detail.name, hospital_detail: detail.address, hospital_phone: detail.phone };
}

function Mark({ children }: { children: string }) {
  return <span className="cs-location-mark">{children}</span>;
}

export function LocationsBlock({ block, data, onConfigChange }: BlockProps) {
  const mode = useRenderMode();
  const editing = useCallsheetLocationEditing();
  const editable = mode === "editor" && !!editing;
  const locations = data.meta.locations;
  const visible = columnVisibility(block.config, "locations");
  const meta = `${locations.length} Total ${locations.length === 1 ? "Location" : "Locations"}`;
  const settings = onConfigChange ? <ColumnSettings block={block} set="locations" onConfigChange={onConfigChange} /> : undefined;
  const field = (
    location: CallsheetLocation,
    value: string,
    placeholder: string,
    column: string,
    options: { className?: string; type?: "tel" } = {},
  ) => (
    <InlineTextField
      editable={editable}
      value={value}
      placeholder={placeholder}
      type={options.type}
      className={options.className}
      onCommit={(text) => editing?.updateLocation(location.id, { [column]: text })}
    />
  );
  const hospitalField = (location: CallsheetLocation, value: string, placeholder: string, key: keyof HospitalDetail, type?: "tel") => (
    <InlineTextField
      editable={editable}
      value={value}
      placeholder={placeholder}
      type={type}
      onCommit={(text) => editing?.updateLocation(location.id, hospitalUpdate(location, { [key]: text }))}
    />
  );
  return (
    <BlockSection header={<SectionHeader icon="MapPin" title="Locations" meta={meta} settings={settings} />}>
      {locations.length === 0 && !editable ? (
        <p className="cs-empty">
          {mode === "editor" && !editing ? "Link a shoot day to this callsheet to manage its locations." : "No locations set."}
        </p>
      ) : (
        <table className="cs-table cs-locations-table">
          <thead>
            <tr>
              <th className="cs-col-number">#</th>
              <th>
                <Mark>◆</Mark> Set Location
              </th>
              {visible("parking") ? (
                <th>
                  <Mark>P</Mark> Parking
                </th>
              ) : null}
              {visible("hospital") ? (
                <th>
                  <Mark>+</Mark> Nearest Hospital
                </th>
              ) : null}
              {editable ? <th className="cs-col-actions" aria-label="Actions" /> : null}
            </tr>
          </thead>
          <tbody>
            {locations.map((location, index) => (
              <tr key={location.id} data-location-id={location.id}>
                <td className="cs-col-number">{index + 1}</td>
                <td>
                  <div className="cs-location-name">{field(location, location.name, "Location name", "name")}</div>
                  <div className="cs-location-address">{field(location, location.address, "Address", "address")}</div>
                  <div className="cs-location-notes">{field(location, location.description ?? "", "Notes", "description")}</div>
                </td>
                {visible("parking") ? (
                  <td>
                    <div>{field(location, location.parking, "Parking", "parking_detail")}</div>
                    <div className="cs-location-address">
                      {field(location, location.parkingAddress ?? "", "Parking address", "parking_address")}
                    </div>
                  </td>
                ) : null}
                {visible("hospital") ? (
                  <td>
                    <div>{hospitalField(location, location.hospitalDetail?.name ?? location.hospital ?? "", "Hospital name", "name")}</div>
                    <div className="cs-location-address">
                      {hospitalField(location, location.hospitalDetail?.address ?? "", "Hospital address", "address")}
                    </div>
                    <div className="cs-location-address">
                      {hospitalField(location, location.hospitalDetail?.phone ?? "", "Hospital phone", "phone", "tel")}
                    </div>
                  </td>
                ) : null}
                {editable ? <RowDeleteButton label="Remove location" onClick={() => editing?.removeLocation(location.id)} /> : null}
              </tr>
            ))}
          </tbody>
        </table>
      )}
      {editable ? <AddRowButton label="Add location" onClick={() => editing?.addLocation()} /> : null}
    </BlockSection>
  );
}
