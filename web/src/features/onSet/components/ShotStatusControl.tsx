// The controls under the current shot: its main step (start, complete, resume) or a "Completed"
// pill, and the other statuses in a menu.
import type { ShotExecutionStatus } from "../model/onSetIds";
import { SHOT_MAIN_ACTION, shotMenuActions } from "../model/statusActions";
import { StatusControl } from "./StatusControl";

export function ShotStatusControl(props: { status: ShotExecutionStatus; busy: boolean; onChange: (next: ShotExecutionStatus) => void }) {
  const { status, busy, onChange } = props;
  return (
    <StatusControl
      main={SHOT_MAIN_ACTION[status]}
      doneLabel="Completed"
      menu={shotMenuActions(status)}
      menuLabel="More status options"
      busy={busy}
      onChange={onChange}
    />
  );
}
