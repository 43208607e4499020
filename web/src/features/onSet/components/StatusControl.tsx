// The controls under the current shot or block: its main step, or a pill once it is done, and the
// other steps in a menu (left out while there are none).
import { Button } from "@/components/primitives/Button";
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuTrigger } from "@/components/primitives/DropdownMenu";
import { Icon } from "@/components/icons/Icon";
import { triggerHaptic } from "@/lib/native/haptics";
import type { StatusAction } from "../model/statusActions";

export function StatusControl<S extends string>({
  main,
  doneLabel,
  menu,
  menuLabel,
  busy,
  onChange,
}: {
  main: StatusAction<S> | null;
  doneLabel: string;
  menu: readonly StatusAction<S>[];
  menuLabel: string;
  busy: boolean;
  onChange: (next: S) => void;
}) {
  const run = (action: StatusAction<S>) => {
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
          {doneLabel}
        </span>
      )}
      {menu.length > 0 ? (
        <DropdownMenu>
          <DropdownMenuTrigger asChild>
            <Button size="lg" variant="secondary" disabled={busy} aria-label={menuLabel}>
              <Icon name="more-horizontal" />
            </Button>
          </DropdownMenuTrigger>
          <DropdownMenuContent align="end">
            {menu.map((action) => (
              <DropdownMenuItem key={action.next} onSelect={() => run(action)}>
                {action.label}
              </DropdownMenuItem>
            ))}
          </DropdownMenuContent>
        </DropdownMenu>
      ) : null}
    </div>
  );
}
