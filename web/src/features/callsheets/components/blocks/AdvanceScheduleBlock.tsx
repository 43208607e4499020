// The next shoot day's shots, as they are assigned to that day.
import { BlockSection } from "../document/BlockSection";
import type { BlockProps } from "../document/blockProps";
import { useRenderMode } from "../document/renderMode";
import { SectionHeader } from "../document/SectionHeader";
import { ColumnSettings, columnVisibility } from "./columnSettings";
import { rowHeading, sceneOfRow, scenePlace } from "./scheduleCells";

const DRAWN = [
  ["startTime", "Start"],
  ["scene", "Scene"],
  ["description", "Description"],
  ["location", "Location"],
] as const;

export function AdvanceScheduleBlock({ block, data, onConfigChange }: BlockProps) {
  const mode = useRenderMode();
  const next = data.nextShootDay;
  const name = next ? next.label || next.date : "";
  const visible = columnVisibility(block.config, "schedule");
  const columns = DRAWN.filter(([key]) => visible(key));
  const settings = onConfigChange ? <ColumnSettings block={block} set="schedule" onConfigChange={onConfigChange} /> : undefined;
  const rows = data.nextDayScheduleRows;
  return (
    <BlockSection header={<SectionHeader icon="CalendarClock" title="Advance Schedule" meta={name || undefined} settings={settings} />}>
      {!next ? (
        <p className="cs-empty">No advance schedule available.</p>
      ) : rows.length === 0 ? (
        <p className="cs-empty">{`${name}, no shots scheduled yet.`}</p>
      ) : (
        <table className="cs-table cs-advance-table">
          <thead>
            <tr>
              {columns.map(([key, label]) => (
                <th key={key} className={`cs-col-${key}`}>
                  {label}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {rows.map((row) => {
              const scene = sceneOfRow(row, data);
              const cells = {
                startTime: row._startTime,
                scene: <span className="cs-shot-tag">Shot</span>,
                description: rowHeading(row, scene),
                location: scenePlace(scene),
              };
              return (
                <tr key={row.id}>
                  {columns.map(([key]) => (
                    <td key={key} className={`cs-col-${key}`}>
                      {cells[key]}
                    </td>
                  ))}
                </tr>
              );
            })}
          </tbody>
        </table>
      )}
      {mode === "editor" ? (
        <p className="cs-editor-note">Advance schedule rows are pulled from the next shoot day's shot assignments.</p>
      ) : null}
    </BlockSection>
  );
}
