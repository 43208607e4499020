// The roster panel's crew: who is called on the day, their calls, wrap, role override and notes,
// people taken off the day, and the picker that adds someone.
import type { ShootDayCrewRow } from "../../data/useShootDayCalls";
import type { CrewRosterEntry } from "../../model/dayRoster";
import { crewPickerPerson, crewSecondLine, shownCall, timeFieldValue, type PickerAvailability } from "../../model/rosterPanel";
import { RosterField, RosterValue } from "./RosterFields";
import { RosterPersonRow } from "./RosterPersonRow";
import { RosterPickerFooter } from "./RosterPickerFooter";
import { RosterRemovedPeople } from "./RosterRemovedPeople";
import { RosterTabFrame } from "./RosterTabFrame";

const DAY_CALL = { text: "day", tooltip: "Inherited from the day's general call time" };

export interface CrewTabProps {
  projectId: string;
  canEdit: boolean;
  entries: readonly CrewRosterEntry[];
  rowById: ReadonlyMap<string, ShootDayCrewRow>;
  projectCrew: readonly { id: string; name: string; role: string; is_archived: boolean }[];
  settled: boolean;
  availability: ReadonlyMap<string, PickerAvailability>;
  assign(crewId: string): void;
  update(crewId: string, fields: Partial<ShootDayCrewRow>): void;
  remove(crewId: string): void;
}

export function RosterCrewTab(props: CrewTabProps) {
  const { canEdit } = props;
  const roleOf = new Map(props.projectCrew.map((member) => [member.id, member.role]));
  const nameOf = (entry: CrewRosterEntry) => entry.name.trim() || "Unnamed";
  const shown = props.entries.filter((entry) => !entry.removed);
  const removed = props.entries.filter((entry) => entry.removed);
  return (
    <RosterTabFrame
      heading="Crew"
      count={shown.length}
      emptyText="No crew on this day yet."
      listLabel="Crew on this day"
      listClassName="space-y-1.5"
      after={
        canEdit && (
          <RosterRemovedPeople
            people={removed.map((entry) => ({ id: entry.crewId, name: nameOf(entry) }))}
            onInclude={(id) => props.update(id, { is_removed: false })}
          />
        )
      }
      footer={
        canEdit && (
          <RosterPickerFooter
            kind="crew"
            projectId={props.projectId}
            people={props.projectCrew.map(crewPickerPerson)}
            settled={props.settled}
            entryIds={props.entries.map((entry) => entry.crewId)}
            rowIds={[...props.rowById.keys()]}
            availability={props.availability}
            onPick={props.assign}
          />
        )
      }
    >
      {shown.map((entry) => {
        const row = props.rowById.get(entry.crewId);
        const memberRole = roleOf.get(entry.crewId);
        return (
          <RosterPersonRow
            key={entry.crewId}
            name={nameOf(entry)}
            manual={!entry.derivedFromAvailability}
            flagged={entry.flagged}
            availability={entry.availabilityStatus}
            secondLine={crewSecondLine(row?.role_override, memberRole)}
            call={shownCall(row?.call_time, entry.callTime)}
            callBadge={entry.callTimeSource === "default" ? DAY_CALL : null}
            canEdit={canEdit}
            removeLabel="Remove crew from day"
            onRemove={() => (entry.derivedFromAvailability ? props.update(entry.crewId, { is_removed: true }) : props.remove(entry.crewId))}
          >
            {canEdit ? (
              <>
                <RosterField
                  label="Wrap"
                  ariaLabel="Crew wrap time"
                  type="time"
                  stored={timeFieldValue(row?.wrap_time)}
                  onCommit={(value) => props.update(entry.crewId, { wrap_time: value })}
                />
                <RosterField
                  label="Role override"
                  ariaLabel="Crew role override"
                  type="text"
                  placeholder={memberRole || "—"}
                  stored={row?.role_override ?? ""}
                  onCommit={(value) => props.update(entry.crewId, { role_override: value })}
                />
                <RosterField
                  label="Notes"
                  ariaLabel="Crew notes"
                  type="text"
                  placeholder="—"
                  stored={row?.notes ?? ""}
                  onCommit={(value) => props.update(entry.crewId, { notes: value })}
                />
              </>
            ) : (
              <>
                <RosterValue label="Wrap" value={timeFieldValue(row?.wrap_time)} />
                <RosterValue label="Role override" value={row?.role_override} />
                <RosterValue label="Notes" value={row?.notes} />
              </>
            )}
          </RosterPersonRow>
        );
      })}
    </RosterTabFrame>
  );
}
