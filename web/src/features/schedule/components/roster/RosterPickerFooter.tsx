// The foot of a roster tab: the picker that calls one of the project's people onto the day,
// leaving out everyone already on it.
import { peopleOnDay, type PickerAvailability, type PickerPerson } from "../../model/rosterPanel";
import { RosterPersonPicker, type PickerKind } from "./RosterPersonPicker";

export function RosterPickerFooter(props: {
  kind: PickerKind;
  projectId: string;
  people: readonly PickerPerson[];
  settled: boolean;
  /** Everyone on the day's roster, removed or not, and the day's stored calls: the picker leaves them out. */
  entryIds: readonly string[];
  rowIds: readonly string[];
  availability: ReadonlyMap<string, PickerAvailability>;
  onPick(id: string): void;
}) {
  return (
    <RosterPersonPicker
      kind={props.kind}
      projectId={props.projectId}
      people={props.people}
      settled={props.settled}
      onDay={peopleOnDay(props.entryIds, props.rowIds)}
      availability={props.availability}
      onPick={props.onPick}
    />
  );
}
