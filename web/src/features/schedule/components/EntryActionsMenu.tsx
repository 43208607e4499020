// The ellipsis menu of a timeline entry: remove it, or move or copy it to another day.
import { Icon } from "@/components/icons/Icon";
import {
  DropdownMenu,
  DropdownMenuContent,
  DropdownMenuItem,
  DropdownMenuSeparator,
  DropdownMenuSub,
  DropdownMenuSubContent,
  DropdownMenuSubTrigger,
  DropdownMenuTrigger,
} from "@/components/primitives/DropdownMenu";

export interface MoveTarget {
  id: string;
  dayNumber: number;
  label: string | null;
}

export const dayMenuName = (day: MoveTarget) => day.label?.trim() || `Day ${day.dayNumber}`;

export function EntryActionsMenu(props: {
  label: string;
  dayId: string;
  targets: readonly MoveTarget[];
  onRemove?: () => void;
  onMove?: (toDayId: string) => void;
  onCopy?: (toDayId: string) => void;
}) {
  const others = props.targets.filter((day) => day.id !== props.dayId);
  const subs = [
    props.onMove && others.length > 0 ? { name: "Move to day", icon: "arrow-right", run: props.onMove } : null,
    props.onCopy && others.length > 0 ? { name: "Copy to day", icon: "copy-plus", run: props.onCopy } : null,
  ].filter((sub) => sub !== null);
  if (!props.onRemove && subs.length === 0) return null;
  return (
    <DropdownMenu>
      <DropdownMenuTrigger asChild>
        <button
          type="button"
          aria-label={props.label}
          className="inline-flex h-6 w-6 items-center justify-center rounded opacity-0 hover:bg-muted focus-visible:opacity-100 group-hover:opacity-100 data-[state=open]:opacity-100"
        >
          <Icon name="ellipsis" size="sm" />
        </button>
      </DropdownMenuTrigger>
      <DropdownMenuContent align="end">
        {props.onRemove && (
          <DropdownMenuItem onSelect={props.onRemove} className="text-destructive">
            <Icon name="trash-2" size="sm" /> Remove from day
          </DropdownMenuItem>
        )}
        {props.onRemove && subs.length > 0 && <DropdownMenuSeparator />}
        {subs.map((sub) => (
          <DropdownMenuSub key={sub.name}>
            <DropdownMenuSubTrigger>
              <Icon name={sub.icon} size="sm" /> {sub.name}
            </DropdownMenuSubTrigger>
            <DropdownMenuSubContent>
              {others.map((day) => (
                <DropdownMenuItem key={day.id} onSelect={() => sub.run(day.id)}>
                  {dayMenuName(day)}
                </DropdownMenuItem>
              ))}
            </DropdownMenuSubContent>
          </DropdownMenuSub>
        ))}
      </DropdownMenuContent>
    </DropdownMenu>
  );
}
