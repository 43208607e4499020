// The controls under the current shot: its main step (start, complete, resume) or a "Completed"
// pill, and the other statuses in a menu.
import { Button } from "@/components/primitives/Button";
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuTrigger } from "@/components/primitives/DropdownMenu";
import { Icon } from "@/components/icons/Icon";
import { triggerHaptic } from "@/lib/native/haptics";
import type { ShotExecutionStatus } from "../model/onSetIds";
import { SHOT_MAIN_ACTION, shotMenuActions, type StatusAction } from "../model/statusActions";

export function ShotStatusControl({
  status,
  busy,
  onChange,
}: {
  status: ShotExecutionStatus;
  busy: boolean;
  onChange: (next: ShotExecutionStatus) => void;
}) {
  const main = SHOT_MAIN_ACTION[status];
  const run = (action: StatusAction<ShotExecutionStatus>) => {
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
          Completed
        </span>
      )}
      <DropdownMenu>
        <DropdownMenuTrigger asChild>
          <Button size="lg" variant="secondary" disabled={busy} aria-label="More status options">
            <Icon name="more-horizontal" />
          </Button>
        </DropdownMenuTrigger>
        <DropdownMenuContent align="end">
          {shotMenuActions(status).map((action) => (
            <DropdownMenuItem key={action.next} onSelect={() => run(action)}>
              {action.label}
            </DropdownMenuItem>
          ))}
        </DropdownMenuContent>
      </DropdownMenu>
    </div>
  );
}
