// The roster panel's cast: who is called on the day, their calls, make-up and pick-up times and
// day status, people taken off the day, and the picker that adds someone.
import { SelectField } from "@/components/primitives/Input/SelectField";

import type { ShootDayCastRow } from "../../data/useShootDayCalls";
import type { CastRosterEntry } from "../../model/dayRoster";
import {
  CAST_STATUS_OPTIONS,
  castEntryName,
  castPickerPerson,
  castSecondLine,
  shownCall,
  timeFieldValue,
  type PickerAvailability,
} from "../../model/rosterPanel";
import { RosterField, RosterValue } from "./RosterFields";
import { RosterPersonRow } from "./RosterPersonRow";
import { RosterPickerFooter } from "./RosterPickerFooter";
import { RosterRemovedPeople } from "./RosterRemovedPeople";
import { RosterTabFrame } from "./RosterTabFrame";

const DERIVED_CALL = { text: "auto", tooltip: "Derived from the earliest scheduled scene" };

export interface CastTabProps {
  projectId: string;
  canEdit: boolean;
  entries: readonly CastRosterEntry[];
  rowById: ReadonlyMap<string, ShootDayCastRow>;
  projectCast: readonly { id: string; character_name: string; actor_name: string | null; is_archived: boolean }[];
  settled: boolean;
  availability: ReadonlyMap<string, PickerAvailability>;
  assign(castId: string): void;
  update(castId: string, fields: Partial<ShootDayCastRow>): void;
  remove(castId: string): void;
}

export function RosterCastTab(props: CastTabProps) {
  const { canEdit } = props;
  const shown = props.entries.filter((entry) => !entry.removed);
  const removed = props.entries.filter((entry) => entry.removed);
  return (
    <RosterTabFrame
      heading="Cast"
      count={shown.length}
      emptyText="No cast on this day yet."
      listLabel="Cast on this day"
      listClassName="space-y-1.5"
      after={
        canEdit && (
          <RosterRemovedPeople
            people={removed.map((entry) => ({ id: entry.castId, name: castEntryName(entry) }))}
            onInclude={(id) => props.update(id, { is_removed: false })}
          />
        )
      }
      footer={
        canEdit && (
          <RosterPickerFooter
            kind="cast"
            projectId={props.projectId}
            people={props.projectCast.map(castPickerPerson)}
            settled={props.settled}
            entryIds={props.entries.map((entry) => entry.castId)}
            rowIds={[...props.rowById.keys()]}
            availability={props.availability}
            onPick={props.assign}
          />
        )
      }
    >
      {shown.map((entry) => {
        const row = props.rowById.get(entry.castId);
        const name = castEntryName(entry);
        return (
          <RosterPersonRow
            key={entry.castId}
            name={name}
            manual={!entry.derivedFromShots}
            flagged={entry.flagged}
            availability={entry.availabilityStatus}
            secondLine={castSecondLine(entry, row?.role_override)}
            call={shownCall(row?.call_time, entry.callTime)}
            callBadge={entry.callTimeSource === "derived" ? DERIVED_CALL : null}
            canEdit={canEdit}
            removeLabel="Remove cast from day"
            onRemove={() => (entry.derivedFromShots ? props.update(entry.castId, { is_removed: true }) : props.remove(entry.castId))}
          >
            {canEdit ? (
              <>
                <RosterField
                  label="HMU"
                  ariaLabel="HMU time"
                  type="time"
                  stored={timeFieldValue(row?.hmu_time)}
                  onCommit={(value) => props.update(entry.castId, { hmu_time: value })}
                />
                <RosterField
                  label="Pickup"
                  ariaLabel="Pickup time"
                  type="time"
                  stored={timeFieldValue(row?.pickup_time)}
                  onCommit={(value) => props.update(entry.castId, { pickup_time: value })}
                />
                <SelectField
                  label="Status"
                  aria-label="Cast status"
                  containerStyle={{ flex: 1 }}
                  value={row?.status ?? ""}
                  onChange={(event) => props.update(entry.castId, { status: event.target.value })}
                >
                  {CAST_STATUS_OPTIONS.map((option) => (
                    <option key={option.value} value={option.value}>
                      {option.label}
                    </option>
                  ))}
                </SelectField>
              </>
            ) : (
              <>
                <RosterValue label="HMU" value={timeFieldValue(row?.hmu_time)} />
                <RosterValue label="Pickup" value={timeFieldValue(row?.pickup_time)} />
                <RosterValue
                  label="Status"
                  value={CAST_STATUS_OPTIONS.find((option) => option.value === row?.status && option.value)?.label}
                />
              </>
            )}
          </RosterPersonRow>
        );
      })}
    </RosterTabFrame>
  );
}
