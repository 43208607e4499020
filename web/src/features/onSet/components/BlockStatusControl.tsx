// The controls under the current block: start or complete it, a "Done" pill once finished, and
// a reset once it has begun.
import { Button } from "@/components/primitives/Button";
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuTrigger } from "@/components/primitives/DropdownMenu";
import { Icon } from "@/components/icons/Icon";
import { triggerHaptic } from "@/lib/native/haptics";
import type { BlockStatus } from "../model/onSetIds";
import { BLOCK_MAIN_ACTION, BLOCK_RESET, type StatusAction } from "../model/statusActions";

export function BlockStatusControl({
  status,
  busy,
  onChange,
}: {
  status: BlockStatus;
  busy: boolean;
  onChange: (next: BlockStatus) => void;
}) {
  const main = BLOCK_MAIN_ACTION[status];
  const run = (action: StatusAction<BlockStatus>) => {
    triggerHaptic(action.haptic);
    onChange(action.next);
  };
  return (
    <div className="flex items-center gap-2">
      {main ? (
        <Button size="lg" fullWidth disabled={busy} onClick={() => run(main)}>
          {main.label}
        </Button>
      ) : (
        <span className="flex h-10 flex-1 items-center justify-center rounded-full bg-emerald-500/15 font-medium text-emerald-700 dark:text-emerald-300">
          Done
        </span>
      )}
      {status !== "not_started" ? (
        <DropdownMenu>
          <DropdownMenuTrigger asChild>
            <Button size="lg" variant="secondary" disabled={busy} aria-label="More options">
              <Icon name="more-horizontal" />
            </Button>
          </DropdownMenuTrigger>
          <DropdownMenuContent align="end">
            <DropdownMenuItem onSelect={() => run(BLOCK_RESET)}>{BLOCK_RESET.label}</DropdownMenuItem>
          </DropdownMenuContent>
        </DropdownMenu>
      ) : null}
    </div>
  );
}
