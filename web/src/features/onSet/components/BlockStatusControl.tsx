// The controls under the current block: start or complete it, a "Done" pill once finished, and
// a reset once it has begun.
import type { BlockStatus } from "../model/onSetIds";
import { BLOCK_MAIN_ACTION, BLOCK_RESET } from "../model/statusActions";
import { StatusControl } from "./StatusControl";

export function BlockStatusControl(props: { status: BlockStatus; busy: boolean; onChange: (next: BlockStatus) => void }) {
  const { status, busy, onChange } = props;
  return (
    <StatusControl
      main={BLOCK_MAIN_ACTION[status]}
      doneLabel="Done"
      menu={status === "not_started" ? [] : [BLOCK_RESET]}
      menuLabel="More options"
      busy={busy}
      onChange={onChange}
    />
  );
}
