// Radio channels by department, kept in the block.
import { configRows, freshRowId, nextChannelNumber, withoutRow, withRowChange } from "../../model/blockRows";
import { DEFAULT_WALKIE_CHANNELS } from "../../model/layout";
import type { WalkieChannel } from "../../model/callsheetMeta";
import { BlockSection } from "../document/BlockSection";
import { withConfigKey, type BlockProps } from "../document/blockProps";
import { InlineTextField } from "../document/InlineTextField";
import { useRenderMode } from "../document/renderMode";
import { AddRowButton, RowDeleteButton } from "../document/RowButtons";
import { SectionHeader } from "../document/SectionHeader";

export function WalkieChannelsBlock({ block, onConfigChange }: BlockProps) {
  const mode = useRenderMode();
  const editable = mode === "editor" && !!onConfigChange;
  const channels = configRows<WalkieChannel>(block.config.channels, DEFAULT_WALKIE_CHANNELS);
  const write = (next: WalkieChannel[]) => onConfigChange?.(withConfigKey(block, "channels", next));
  const change = (id: string, fields: Partial<WalkieChannel>) => write(withRowChange(channels, id, fields));
  return (
    <BlockSection header={<SectionHeader icon="Radio" title="Walkie Channels" meta={`${channels.length} channels`} />}>
      {channels.length === 0 && !editable ? (
        <p className="cs-empty">No channels assigned.</p>
      ) : (
        <table className="cs-table cs-walkie-table">
          <thead>
            <tr>
              <th className="cs-col-channel">Channel</th>
              <th>Department</th>
              {editable ? <th className="cs-col-actions" aria-label="Actions" /> : null}
            </tr>
          </thead>
          <tbody>
            {channels.map((channel) => (
              <tr key={channel.id}>
                <td className="cs-col-channel">
                  <InlineTextField
                    editable={editable}
                    value={channel.channel}
                    placeholder="—"
                    label="Channel"
                    onCommit={(text) => change(channel.id, { channel: text })}
                  />
                </td>
                <td>
                  <InlineTextField
                    editable={editable}
                    value={channel.department}
                    placeholder="Department"
                    onCommit={(department) => change(channel.id, { department })}
                  />
                </td>
                {editable ? <RowDeleteButton label="Remove channel" onClick={() => write(withoutRow(channels, channel.id))} /> : null}
              </tr>
            ))}
          </tbody>
        </table>
      )}
      {editable ? (
        <AddRowButton
          label="Add channel"
          onClick={() => write([...channels, { id: freshRowId(), channel: nextChannelNumber(channels), department: "" }])}
        />
      ) : null}
    </BlockSection>
  );
}
