// The preview's cast table and its crew, by department in two columns.
import type { CrewGroup } from "../../model/crewDepartments";
import type { PreviewCrewRow, PreviewSheet } from "../../model/previewSheet";
import { BlockSection } from "../document/BlockSection";
import { SectionHeader } from "../document/SectionHeader";

export function PreviewCast({ sheet }: { sheet: PreviewSheet }) {
  return (
    <BlockSection header={<SectionHeader icon="Theater" title="Cast" meta={`${sheet.cast.length} Total Cast`} />}>
      {sheet.cast.length === 0 ? (
        <p className="cs-empty">No cast assigned.</p>
      ) : (
        <table className="cs-table cs-cast-table">
          <thead>
            <tr>
              {["ID", "Name", "Role", "Status", "Pickup", "Call", "H/MU", "On Set", "Wrap"].map((label) => (
                <th key={label}>{label}</th>
              ))}
            </tr>
          </thead>
          <tbody>
            {sheet.cast.map((row) => (
              <tr key={row.id}>
                <td className="cs-col-id">{row.id}</td>
                <td>{row.name}</td>
                <td>&quot;{row.role}&quot;</td>
                <td className="cs-col-status">{row.status}</td>
                <td>{row.pickup}</td>
                <td>{row.call}</td>
                <td>{row.hmu}</td>
                <td>{row.onSet}</td>
                <td>{row.wrap}</td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
    </BlockSection>
  );
}

function CrewColumn({ groups }: { groups: CrewGroup<PreviewCrewRow>[] }) {
  return (
    <table className="cs-table cs-crew-table">
      <thead>
        <tr>
          <th>Name</th>
          <th className="cs-col-call">Call</th>
        </tr>
      </thead>
      {groups.map((group) => (
        <tbody key={group.department}>
          <tr className="cs-department-row">
            <td colSpan={2}>{group.department}</td>
          </tr>
          {group.members.map((member) => (
            <tr key={member.id}>
              <td>
                <div>{member.name}</div>
                <div className="cs-crew-role">{member.role}</div>
              </td>
              <td className="cs-col-call">{member.call}</td>
            </tr>
          ))}
        </tbody>
      ))}
    </table>
  );
}

export function PreviewCrew({ sheet }: { sheet: PreviewSheet }) {
  const [left, right] = sheet.crewColumns;
  return (
    <BlockSection header={<SectionHeader icon="HardHat" title="Crew" meta={`${sheet.crewCount} Total Crew`} />}>
      {sheet.crewCount === 0 ? (
        <p className="cs-empty">No crew added.</p>
      ) : (
        <div className="cs-crew-columns">
          <CrewColumn groups={left} />
          <CrewColumn groups={right} />
        </div>
      )}
    </BlockSection>
  );
}
