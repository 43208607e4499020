// The bar under a selection of people: how many are chosen, and the changes made to all of them.
import { Button } from "@/components/primitives/Button";
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuTrigger } from "@/components/primitives/DropdownMenu";
import type { AvailabilityStatus } from "../model/availability";
import type { CrewStatus } from "../model/memberForm";

export interface DockActions {
  setStatus?: (status: CrewStatus) => void;
  setAvailability?: (status: AvailabilityStatus) => void;
  archive(): void;
  remove(): void;
  clear(): void;
  selectAll?: () => void;
}

const STATUSES: { value: CrewStatus; label: string }[] = [
  { value: "confirmed", label: "Confirmed" },
  { value: "pending", label: "Pending" },
  { value: "declined", label: "Declined" },
];
const AVAILABILITY: { value: AvailabilityStatus; label: string }[] = [
  { value: "available", label: "Available (all days)" },
  { value: "unavailable", label: "Unavailable (all days)" },
  { value: "tentative", label: "Tentative (all days)" },
];

function DockMenu<V extends string>({
  label,
  items,
  onPick,
}: {
  label: string;
  items: { value: V; label: string }[];
  onPick: (value: V) => void;
}) {
  return (
    <DropdownMenu>
      <DropdownMenuTrigger asChild>
        <Button variant="secondary" size="sm">
          {label}
        </Button>
      </DropdownMenuTrigger>
      <DropdownMenuContent align="center">
        {items.map((item) => (
          <DropdownMenuItem key={item.value} onSelect={() => onPick(item.value)}>
            {item.label}
          </DropdownMenuItem>
        ))}
      </DropdownMenuContent>
    </DropdownMenu>
  );
}

export function PeopleSelectionDock({
  count,
  total,
  busy,
  actions,
}: {
  count: number;
  total: number;
  busy: boolean;
  actions: DockActions;
}) {
  return (
    <div
      role="toolbar"
      aria-label="Selected people"
      className="fixed bottom-6 left-1/2 z-20 flex -translate-x-1/2 items-center gap-2 rounded-xl border border-[var(--border)] bg-[var(--bg-elevated)] px-3 py-2 shadow-lg"
    >
      <span className="text-sm font-medium">{count} selected</span>
      {actions.selectAll && count < total ? (
        <Button variant="ghost" size="sm" onClick={actions.selectAll}>
          Select all ({total})
        </Button>
      ) : null}
      <fieldset disabled={busy} className="flex items-center gap-2">
        {actions.setStatus ? <DockMenu label="Status" items={STATUSES} onPick={actions.setStatus} /> : null}
        {actions.setAvailability ? <DockMenu label="Availability" items={AVAILABILITY} onPick={actions.setAvailability} /> : null}
        <Button variant="secondary" size="sm" onClick={actions.archive}>
          Archive
        </Button>
        <Button variant="destructive" size="sm" onClick={actions.remove}>
          Delete
        </Button>
        <Button variant="ghost" size="sm" onClick={actions.clear}>
          Clear
        </Button>
      </fieldset>
    </div>
  );
}
