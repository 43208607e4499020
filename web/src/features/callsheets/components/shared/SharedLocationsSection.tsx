// The day's locations: how to get there, where to park, the nearest hospital, and a small map.
import { Icon } from "@/components/icons/Icon";
import { MapEmbed } from "@/features/schedule/components/MapEmbed";

import { locationHospital, type CallsheetLocation } from "../../model/callsheetMeta";
import { directionsUrl } from "../../model/sharedView";
import { ViewSection } from "./ViewSection";

type Location = Partial<CallsheetLocation>;

function DirectionsLink({ text, url }: { text: string; url: string | null }) {
  if (!url) return <span>{text}</span>;
  return (
    <a
      href={url}
      target="_blank"
      rel="noopener noreferrer"
      className="text-[var(--accent,var(--color-teal-9))] underline-offset-2 hover:underline"
    >
      {text}
    </a>
  );
}

function hospitalOf(location: Location) {
  const hospital = locationHospital(location);
  return hospital.name || hospital.address || hospital.phone ? hospital : null;
}

function LocationEntry({ location }: { location: Location }) {
  const description = location.description?.trim();
  const hospital = hospitalOf(location);
  const hasCoordinates = typeof location.lat === "number" && typeof location.lon === "number";
  return (
    <li className="flex flex-col gap-1.5 text-sm">
      {location.name ? <span className="font-semibold text-[var(--text-pri)]">{location.name}</span> : null}
      {description ? <span className="text-[var(--text-sec)]">{description}</span> : null}
      {location.address ? (
        <DirectionsLink text={location.address} url={directionsUrl(location.lat, location.lon, location.address)} />
      ) : null}
      {location.parking ? (
        <span className="flex items-center gap-1.5 text-[var(--text-sec)]">
          <Icon name="car" size="sm" />
          {location.parking}
        </span>
      ) : null}
      {location.parkingAddress ? (
        <DirectionsLink text={location.parkingAddress} url={directionsUrl(null, null, location.parkingAddress)} />
      ) : null}
      {hospital ? (
        <div className="flex flex-col gap-1 rounded-lg bg-red-500/5 p-3">
          <span className="flex items-center gap-1.5 font-medium text-[var(--text-pri)]">
            <Icon name="building-2" size="sm" className="text-red-600" />
            {hospital.name || "Nearest Hospital"}
          </span>
          {hospital.address ? <DirectionsLink text={hospital.address} url={directionsUrl(null, null, hospital.address)} /> : null}
          {hospital.phone ? (
            <a href={`tel:${hospital.phone.replace(/[^\d+]/g, "")}`} className="text-[var(--accent,var(--color-teal-9))]">
              {hospital.phone}
            </a>
          ) : null}
        </div>
      ) : null}
      {location.showMap && hasCoordinates ? (
        <MapEmbed lat={location.lat} lon={location.lon} address={location.address} className="h-[180px] min-h-0" />
      ) : null}
    </li>
  );
}

export function SharedLocationsSection({ locations }: { locations: readonly Location[] }) {
  return (
    <ViewSection icon="map-pin" title="Locations">
      <ul className="flex flex-col gap-4">
        {locations.map((location, index) => (
          <LocationEntry key={location.id ?? index} location={location} />
        ))}
      </ul>
    </ViewSection>
  );
}
