// The preview's locations with parking and the nearest hospital, and its department notes.
import type { PreviewLocation, PreviewSheet } from "../../model/previewSheet";
import { BlockSection } from "../document/BlockSection";
import { SectionHeader } from "../document/SectionHeader";

const lines = (...parts: string[]) => parts.filter((part) => part !== "");

function Lines({ parts }: { parts: string[] }) {
  if (parts.length === 0) return <>—</>;
  return (
    <>
      {parts.map((part, index) => (
        <div key={index}>{part}</div>
      ))}
    </>
  );
}

function LocationRow({ location, number }: { location: PreviewLocation; number: number }) {
  return (
    <tr>
      <td className="cs-col-number">{number}</td>
      <td>
        {location.name ? <div className="cs-location-name">{location.name}</div> : null}
        {location.address ? <div className="cs-location-address">{location.address}</div> : null}
        {location.description ? <div className="cs-location-notes">{location.description}</div> : null}
      </td>
      <td>
        <Lines parts={lines(location.parking, location.parkingAddress)} />
      </td>
      <td>
        <Lines parts={lines(location.hospitalName, location.hospitalAddress, location.hospitalPhone)} />
      </td>
    </tr>
  );
}

export function PreviewLocations({ sheet }: { sheet: PreviewSheet }) {
  const count = sheet.locations.length;
  return (
    <BlockSection header={<SectionHeader icon="MapPin" title="Locations" meta={`${count} Total ${count === 1 ? "Location" : "Locations"}`} />}>
      {count === 0 ? (
        <p className="cs-empty">No locations set.</p>
      ) : (
        <table className="cs-table cs-locations-table">
          <thead>
            <tr>
              <th className="cs-col-number">#</th>
              <th>Set Location</th>
              <th>Parking</th>
              <th>Nearest Hospital</th>
            </tr>
          </thead>
          <tbody>
            {sheet.locations.map((location, index) => (
              <LocationRow key={index} location={location} number={index + 1} />
            ))}
          </tbody>
        </table>
      )}
    </BlockSection>
  );
}

export function PreviewDeptNotes({ sheet }: { sheet: PreviewSheet }) {
  return (
    <BlockSection header={<SectionHeader icon="ClipboardList" title="Special Instructions" />}>
      {sheet.deptNotes.length === 0 ? (
        <p className="cs-empty">No department notes.</p>
      ) : (
        <table className="cs-table">
          <thead>
            <tr>
              <th className="cs-col-department">Department</th>
              <th>Notes</th>
            </tr>
          </thead>
          <tbody>
            {sheet.deptNotes.map((note) => (
              <tr key={note.department}>
                <td className="cs-col-department">{note.department}</td>
                <td className="cs-notes-text">{note.text}</td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
    </BlockSection>
  );
}
