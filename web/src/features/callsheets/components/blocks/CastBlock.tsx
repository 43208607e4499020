// The day's cast with their times and day status; in the editor every time is typed over, the
// status cycles on a click, and people are added or taken off the sheet.
import { roleLabel } from "@/features/people/model/castLabel";
import { formatClock } from "@/features/schedule/model/scheduleTiming";
import { useTimeFormat } from "@/lib/time/TimeFormatScope";

import {
  castRowsOf,
  castStatusText,
  dayCallOf,
  nextCastStatus,
  withoutTalentCall,
  withTalentCallChange,
  withTalentCallsAdded,
  type CastRow,
  type TalentCallFields,
} from "../../model/rosterRows";
import { BlockSection } from "../document/BlockSection";
import type { BlockProps } from "../document/blockProps";
import { useCallsheetRosterEditing } from "../document/CallsheetRosterEditing";
import { useRenderMode } from "../document/renderMode";
import { RowDeleteButton } from "../document/RowButtons";
import { SectionHeader } from "../document/SectionHeader";
import { TimeCell } from "../document/TimeCell";
import { AddPeoplePopover } from "./AddPeoplePopover";
import { ColumnSettings, columnVisibility } from "./columnSettings";
import { useScheduleWrap } from "./useScheduleWrap";

const CAST_COLUMNS = [
  ["id", "ID"],
  ["name", "Name"],
  ["role", "Role"],
  ["status", "Status"],
  ["pickup", "Pickup"],
  ["call", "Call"],
  ["hmu", "H/MU"],
  ["onSet", "On Set"],
  ["wrap", "Wrap"],
] as const;

type TimeField = "call" | "pickup" | "hmu";
const META_FIELD = { call: "callTime", pickup: "pickupTime", hmu: "hmuTime" } as const;
const DAY_FIELD = { call: "call_time", pickup: "pickup_time", hmu: "hmu_time" } as const;

export function CastBlock({ block, data, onConfigChange, onUpdateMeta }: BlockProps) {
  const mode = useRenderMode();
  const format = useTimeFormat();
  const roster = useCallsheetRosterEditing();
  const wrap = useScheduleWrap(data);
  const editable = mode === "editor" && !!onUpdateMeta;
  const rows = castRowsOf(data);
  const visible = columnVisibility(block.config, "cast");
  const columns = CAST_COLUMNS.filter(([key]) => visible(key));
  const talentCalls = data.meta.talentCalls;

  const setTime = (row: CastRow, field: TimeField, time: string) => {
    if (roster) roster.setCastFields(row.castId, { [DAY_FIELD[field]]: time || null });
    else onUpdateMeta?.({ talentCalls: withTalentCallChange(talentCalls, row.castId, { [META_FIELD[field]]: time } as TalentCallFields) });
  };
  const setStatus = (row: CastRow) => {
    const status = nextCastStatus(row.status);
    if (roster) roster.setCastFields(row.castId, { status: status || null });
    else onUpdateMeta?.({ talentCalls: withTalentCallChange(talentCalls, row.castId, { status }) });
  };
  const remove = (row: CastRow) =>
    roster ? roster.removeCast(row.castId) : onUpdateMeta?.({ talentCalls: withoutTalentCall(talentCalls, row.castId) });
  const add = (ids: string[]) => {
    if (!roster) {
      onUpdateMeta?.({ talentCalls: withTalentCallsAdded(talentCalls, ids, dayCallOf(data)) });
      return;
    }
    for (const id of ids) (data.currentDayCastRows?.get(id)?.is_removed ? roster.readdCast : roster.addCast)(id);
  };
  const onSheet = new Set(rows.map((row) => row.castId));
  const addable = data.cast
    .filter((member) => !onSheet.has(member.id))
    .map((member) => ({ id: member.id, label: roleLabel(member.character_name), detail: member.actor_name?.trim() || undefined }));

  const cell = (row: CastRow, key: (typeof CAST_COLUMNS)[number][0]) => {
    switch (key) {
      case "id":
        return row.number;
      case "name":
        return <span className="cs-cast-name">{row.name}</span>;
      case "role":
        return `"${row.role}"`;
      case "status":
        return editable ? (
          <button
            type="button"
            className="cs-status-button"
            title="Click to cycle status"
            onClick={(event) => {
              event.stopPropagation();
              setStatus(row);
            }}
          >
            {castStatusText(row.status)}
          </button>
        ) : (
          castStatusText(row.status)
        );
      case "pickup":
      case "call":
      case "hmu":
        return (
          <TimeCell
            value={row[key]}
            editable={editable}
            label={`${key === "hmu" ? "H/MU" : key === "call" ? "Call" : "Pickup"} time`}
            onCommit={(time) => setTime(row, key, time)}
          />
        );
      case "onSet":
        return formatClock(row.call, format);
      case "wrap":
        return wrap;
    }
  };

  return (
    <BlockSection
      header={
        <SectionHeader
          icon="Theater"
          title="Cast"
          meta={`${rows.length} Total Cast`}
          settings={onConfigChange ? <ColumnSettings block={block} set="cast" onConfigChange={onConfigChange} /> : undefined}
        />
      }
    >
      {rows.length === 0 ? (
        <p className="cs-empty">No cast on this callsheet yet.</p>
      ) : (
        <table className="cs-table cs-cast-table">
          <thead>
            <tr>
              {columns.map(([key, label]) => (
                <th key={key} className={`cs-col-${key}`}>
                  {label}
                </th>
              ))}
              {editable ? <th className="cs-col-actions" aria-label="Actions" /> : null}
            </tr>
          </thead>
          <tbody>
            {rows.map((row) => (
              <tr key={row.castId} data-cast-id={row.castId}>
                {columns.map(([key]) => (
                  <td key={key} className={`cs-col-${key}`}>
                    {cell(row, key)}
                  </td>
                ))}
                {editable ? <RowDeleteButton label="Remove from callsheet" onClick={() => remove(row)} /> : null}
              </tr>
            ))}
          </tbody>
        </table>
      )}
      {editable ? (
        <AddPeoplePopover
          label="Add cast member"
          people={addable}
          emptyHint="All project cast are already on this callsheet."
          onAdd={add}
        />
      ) : null}
    </BlockSection>
  );
}
