// The day's crew, grouped by department: two balanced columns on screen, one full table in print.
import { formatClock } from "@/features/schedule/model/scheduleTiming";
import { useTimeFormat } from "@/lib/time/TimeFormatScope";

import { groupCrewByDepartment, splitCrewColumns, type CrewGroup } from "../../model/crewDepartments";
import { crewRowsOf, dayCallOf, withCrewAdded, withCrewOverrideChange, type CrewRow } from "../../model/rosterRows";
import { BlockSection } from "../document/BlockSection";
import { withConfigKey, type BlockProps } from "../document/blockProps";
import { useCallsheetRosterEditing } from "../document/CallsheetRosterEditing";
import { SettingsOverline, SettingSwitch } from "../document/ColumnSwitches";
import { useRenderMode } from "../document/renderMode";
import { RowDeleteButton } from "../document/RowButtons";
import { SectionHeader } from "../document/SectionHeader";
import { TimeCell } from "../document/TimeCell";
import { AddPeoplePopover } from "./AddPeoplePopover";
import { ColumnSettings, columnVisibility } from "./columnSettings";

const EN_DASH = "–";

export function CrewBlock({ block, data, onConfigChange, onUpdateMeta }: BlockProps) {
  const mode = useRenderMode();
  const roster = useCallsheetRosterEditing();
  const editable = mode === "editor" && !!onUpdateMeta;
  const rows = crewRowsOf(data);
  const byDepartment = block.config.groupByDepartment !== false;
  const groups = groupCrewByDepartment(rows, byDepartment);
  const visible = columnVisibility(block.config, "crew");
  const overrides = data.meta.crewOverrides;
  const dayCall = dayCallOf(data);

  const setCall = (row: CrewRow, time: string) =>
    roster
      ? roster.setCrewFields(row.id, { call_time: time || null })
      : onUpdateMeta?.({ crewOverrides: withCrewOverrideChange(overrides, row.id, { callTime: time }, dayCall) });
  const exclude = (row: CrewRow) =>
    roster
      ? roster.removeCrew(row.id)
      : onUpdateMeta?.({ crewOverrides: withCrewOverrideChange(overrides, row.id, { included: false }, dayCall) });
  const add = (ids: string[]) => {
    if (!roster) {
      onUpdateMeta?.({ crewOverrides: withCrewAdded(overrides, ids, dayCall) });
      return;
    }
    for (const id of ids) (data.currentDayCrewRows?.get(id)?.is_removed ? roster.readdCrew : roster.addCrew)(id);
  };
  const onSheet = new Set(rows.map((row) => row.id));
  const addable = data.crew
    .filter((member) => !onSheet.has(member.id))
    .map((member) => ({ id: member.id, label: member.name, detail: member.role?.trim() || undefined }));

  const settings = onConfigChange ? (
    <>
      <SettingsOverline>Layout</SettingsOverline>
      <SettingSwitch
        label="Group by department"
        checked={byDepartment}
        onChange={(checked) => onConfigChange(withConfigKey(block, "groupByDepartment", checked))}
      />
      <hr className="my-2 border-[var(--border)]" />
      <ColumnSettings block={block} set="crew" onConfigChange={onConfigChange} />
    </>
  ) : undefined;

  return (
    <BlockSection header={<SectionHeader icon="HardHat" title="Crew" meta={`${rows.length} Total Crew`} settings={settings} />}>
      {rows.length === 0 ? (
        <p className="cs-empty">No crew on this callsheet yet.</p>
      ) : mode === "print" ? (
        <CrewPrintTable groups={groups} withDepartments={byDepartment} visible={visible} />
      ) : (
        <div className="cs-crew-columns">
          {splitCrewColumns(groups).map((column, index) => (
            <table key={index} className="cs-table cs-crew-table">
              <thead>
                <tr>
                  <th>Name</th>
                  {visible("call") ? <th className="cs-col-call">Call</th> : null}
                  {editable ? <th className="cs-col-actions" aria-label="Actions" /> : null}
                </tr>
              </thead>
              <tbody>
                {column.map((group) => (
                  <CrewGroupRows
                    key={group.department}
                    group={group}
                    visible={visible}
                    editable={editable}
                    onCall={setCall}
                    onExclude={exclude}
                  />
                ))}
              </tbody>
            </table>
          ))}
        </div>
      )}
      {editable ? (
        <AddPeoplePopover
          label="Add crew member"
          people={addable}
          emptyHint="All project crew are already on this callsheet."
          onAdd={add}
        />
      ) : null}
    </BlockSection>
  );
}

function CrewGroupRows({
  group,
  visible,
  editable,
  onCall,
  onExclude,
}: {
  group: CrewGroup<CrewRow>;
  visible: (key: string) => boolean;
  editable: boolean;
  onCall: (row: CrewRow, time: string) => void;
  onExclude: (row: CrewRow) => void;
}) {
  const span = 1 + (visible("call") ? 1 : 0) + (editable ? 1 : 0);
  return (
    <>
      <tr className="cs-department-row">
        <td colSpan={span}>{group.department}</td>
      </tr>
      {group.members.map((row) => (
        <tr key={row.id} data-crew-id={row.id}>
          <td>
            <div className="cs-crew-name">{row.name}</div>
            {visible("role") ? <div className="cs-crew-role">{row.role}</div> : null}
            {visible("email") && row.email ? <div className="cs-crew-contact">{row.email}</div> : null}
            {visible("phone") && row.phone ? <div className="cs-crew-contact">{row.phone}</div> : null}
          </td>
          {visible("call") ? (
            <td className="cs-col-call">
              <TimeCell value={row.call} editable={editable} label="Call time" onCommit={(time) => onCall(row, time)} />
            </td>
          ) : null}
          {editable ? <RowDeleteButton label="Exclude from callsheet" onClick={() => onExclude(row)} /> : null}
        </tr>
      ))}
    </>
  );
}

const PRINT_COLUMNS = [
  ["name", "Name"],
  ["role", "Role"],
  ["call", "Call"],
  ["phone", "Phone"],
  ["email", "Email"],
] as const;

function CrewPrintTable({
  groups,
  withDepartments,
  visible,
}: {
  groups: CrewGroup<CrewRow>[];
  withDepartments: boolean;
  visible: (key: string) => boolean;
}) {
  const format = useTimeFormat();
  const columns = PRINT_COLUMNS.filter(([key]) => visible(key));
  const value = (row: CrewRow, key: (typeof PRINT_COLUMNS)[number][0]) =>
    key === "call" ? formatClock(row.call, format) : key === "phone" || key === "email" ? row[key] || EN_DASH : row[key];
  return (
    <table className="cs-table cs-crew-print">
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
        {groups.map((group) => (
          <CrewPrintGroup key={group.department} group={group} withDepartment={withDepartments} columns={columns} value={value} />
        ))}
      </tbody>
    </table>
  );
}

function CrewPrintGroup({
  group,
  withDepartment,
  columns,
  value,
}: {
  group: CrewGroup<CrewRow>;
  withDepartment: boolean;
  columns: readonly (readonly [(typeof PRINT_COLUMNS)[number][0], string])[];
  value: (row: CrewRow, key: (typeof PRINT_COLUMNS)[number][0]) => string;
}) {
  return (
    <>
      {withDepartment ? (
        <tr className="cs-department-row">
          <td colSpan={columns.length}>{group.department}</td>
        </tr>
      ) : null}
      {group.members.map((row) => (
        <tr key={row.id}>
          {columns.map(([key]) => (
            <td key={key} className={`cs-col-${key}`}>
              {value(row, key)}
            </td>
          ))}
        </tr>
      ))}
    </>
  );
}
