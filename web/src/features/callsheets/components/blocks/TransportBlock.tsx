// Vehicles of the day, kept in the block: vehicle, driver, pickup time and place.
import { configRows, freshRowId, withoutRow, withRowChange } from "../../model/blockRows";
import { BlockSection } from "../document/BlockSection";
import { withConfigKey, type BlockProps } from "../document/blockProps";
import { InlineTextField } from "../document/InlineTextField";
import { useRenderMode } from "../document/renderMode";
import { AddRowButton, RowDeleteButton } from "../document/RowButtons";
import { SectionHeader } from "../document/SectionHeader";
import { TimeCell } from "../document/TimeCell";

export interface TransportEntry {
  id: string;
  vehicle: string;
  driver: string;
  pickup: string;
  location: string;
}

export const vehicleCountText = (count: number) => (count === 0 ? undefined : `${count} ${count === 1 ? "vehicle" : "vehicles"}`);

export function TransportBlock({ block, onConfigChange }: BlockProps) {
  const mode = useRenderMode();
  const editable = mode === "editor" && !!onConfigChange;
  const entries = configRows<TransportEntry>(block.config.entries);
  const write = (next: TransportEntry[]) => onConfigChange?.(withConfigKey(block, "entries", next));
  const change = (id: string, fields: Partial<TransportEntry>) => write(withRowChange(entries, id, fields));
  return (
    <BlockSection header={<SectionHeader icon="Bus" title="Transport" meta={vehicleCountText(entries.length)} />}>
      {entries.length === 0 && !editable ? (
        <p className="cs-empty">No transport assigned.</p>
      ) : (
        <table className="cs-table cs-transport-table">
          <thead>
            <tr>
              <th>Vehicle</th>
              <th>Driver</th>
              <th className="cs-col-time">Pickup</th>
              <th>Location</th>
              {editable ? <th className="cs-col-actions" aria-label="Actions" /> : null}
            </tr>
          </thead>
          <tbody>
            {entries.map((entry) => (
              <tr key={entry.id}>
                <td>
                  <InlineTextField
                    editable={editable}
                    value={entry.vehicle ?? ""}
                    placeholder="Vehicle"
                    onCommit={(vehicle) => change(entry.id, { vehicle })}
                  />
                </td>
                <td>
                  <InlineTextField
                    editable={editable}
                    value={entry.driver ?? ""}
                    placeholder="Driver"
                    onCommit={(driver) => change(entry.id, { driver })}
                  />
                </td>
                <td className="cs-col-time">
                  <TimeCell
                    bare
                    editable={editable}
                    value={entry.pickup}
                    label="Pickup time"
                    onCommit={(pickup) => change(entry.id, { pickup })}
                  />
                </td>
                <td>
                  <InlineTextField
                    editable={editable}
                    value={entry.location ?? ""}
                    placeholder="Location"
                    onCommit={(location) => change(entry.id, { location })}
                  />
                </td>
                {editable ? <RowDeleteButton label="Remove vehicle" onClick={() => write(withoutRow(entries, entry.id))} /> : null}
              </tr>
            ))}
          </tbody>
        </table>
      )}
      {editable ? (
        <AddRowButton
          label="Add vehicle"
          onClick={() => write([...entries, { id: freshRowId(), vehicle: "", driver: "", pickup: "", location: "" }])}
        />
      ) : null}
    </BlockSection>
  );
}
