// The bar under a selection of gear: how many are chosen, and the changes made to all of them.
import { format, parseISO } from "date-fns";
import { useState, type KeyboardEvent } from "react";

import { Button } from "@/components/primitives/Button/Button";
import {
  DropdownMenu,
  DropdownMenuContent,
  DropdownMenuItem,
  DropdownMenuLabel,
  DropdownMenuTrigger,
} from "@/components/primitives/DropdownMenu";
import { Input } from "@/components/primitives/Input";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/primitives/Popover";
import { GEAR_STATUSES, gearStatusLabel } from "../model/gearStatus";
import { PRIORITY_OPTIONS } from "../model/priority";

export interface GearDockActions {
  setStatus(status: string): void;
  setPriority(priority: string): void;
  setDates(dates: { pickup_date?: string; dropoff_date?: string }): void;
  setOwner(owner: string, address: string | null): void;
  clear(): void;
  selectAll(): void;
}

const dayText = (day: string) => format(parseISO(day), "d MMM");

function DatesPopover({ count, onApply }: { count: number; onApply: GearDockActions["setDates"] }) {
  const [open, setOpen] = useState(false);
  const [tab, setTab] = useState<"pickup" | "return">("pickup");
  const [pickup, setPickup] = useState("");
  const [dropoff, setDropoff] = useState("");
  const tabButton = (value: "pickup" | "return", label: string, day: string) => (
    <button
      type="button"
      role="tab"
      aria-selected={tab === value}
      className={`flex-1 rounded px-2 py-1 text-[13px] ${tab === value ? "bg-[var(--bg-hover)] font-medium" : ""}`}
      onClick={() => setTab(value)}
    >
      {label}
      {day ? ` · ${dayText(day)}` : ""}
    </button>
  );
  return (
    <Popover open={open} onOpenChange={setOpen}>
      <PopoverTrigger asChild>
        <Button variant="secondary" size="sm">
          Dates
        </Button>
      </PopoverTrigger>
      <PopoverContent side="top" style={{ width: 280 }}>
        <div role="tablist" className="mb-2 flex gap-1">
          {tabButton("pickup", "Pickup", pickup)}
          {tabButton("return", "Return", dropoff)}
        </div>
        {tab === "pickup" ? (
          <div className="flex flex-col gap-2">
            <input
              type="date"
              aria-label="Pickup day"
              className="h-8 rounded border border-[var(--border-sub)] bg-transparent px-2 text-[13px]"
              value={pickup}
              onChange={(event) => {
                setPickup(event.target.value);
                if (dropoff && event.target.value > dropoff) setDropoff("");
                if (event.target.value) setTab("return");
              }}
            />
            <Button variant="ghost" size="sm" onClick={() => setPickup("")}>
              Clear pickup
            </Button>
          </div>
        ) : (
          <div className="flex flex-col gap-2">
            <input
              type="date"
              aria-label="Return day"
              min={pickup || undefined}
              className="h-8 rounded border border-[var(--border-sub)] bg-transparent px-2 text-[13px]"
              value={dropoff}
              onChange={(event) => {
                if (!pickup || event.target.value >= pickup) setDropoff(event.target.value);
              }}
            />
            <Button variant="ghost" size="sm" onClick={() => setDropoff("")}>
              Clear return
            </Button>
          </div>
        )}
        <Button
          className="mt-2"
          variant="primary"
          size="sm"
          fullWidth
          disabled={!pickup && !dropoff}
          onClick={() => {
            onApply({ ...(pickup ? { pickup_date: pickup } : {}), ...(dropoff ? { dropoff_date: dropoff } : {}) });
            setOpen(false);
          }}
        >
          Apply to {count} items
        </Button>
      </PopoverContent>
    </Popover>
  );
}

function OwnerPopover({ count, onApply }: { count: number; onApply: GearDockActions["setOwner"] }) {
  const [open, setOpen] = useState(false);
  const [owner, setOwner] = useState("");
  const [address, setAddress] = useState("");
  const apply = () => {
    if (!owner.trim()) return;
    onApply(owner.trim(), address.trim() || null);
    setOpen(false);
  };
  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === "Enter") {
      event.preventDefault();
      apply();
    }
  };
  return (
    <Popover open={open} onOpenChange={setOpen}>
      <PopoverTrigger asChild>
        <Button variant="secondary" size="sm">
          Set Owner
        </Button>
      </PopoverTrigger>
      <PopoverContent side="top" style={{ width: 280 }}>
        <div className="flex flex-col gap-2">
          <Input
            label="Owner name"
            placeholder="e.g. Panavision Sydney"
            value={owner}
            onChange={(event) => setOwner(event.target.value)}
            onKeyDown={onKeyDown}
          />
          <Input
            label="Address (optional)"
            placeholder="e.g. 123 Studio Rd"
            value={address}
            onChange={(event) => setAddress(event.target.value)}
            onKeyDown={onKeyDown}
          />
          <Button variant="primary" size="sm" disabled={!owner.trim()} onClick={apply}>
            Apply to {count} items
          </Button>
        </div>
      </PopoverContent>
    </Popover>
  );
}

export function GearSelectionDock({
  count,
  total,
  actions,
  onAskDelete,
}: {
  count: number;
  total: number;
  actions: GearDockActions;
  onAskDelete: () => void;
}) {
  return (
    <div
      role="toolbar"
      aria-label="Selected gear"
      className="fixed bottom-6 left-1/2 z-20 flex -translate-x-1/2 flex-wrap items-center gap-2 rounded-xl border border-[var(--border)] bg-[var(--bg-elevated)] px-3 py-2 shadow-lg"
    >
      <span className="text-sm font-medium">{count} selected</span>
      {count < total ? (
        <Button variant="ghost" size="sm" onClick={actions.selectAll}>
          Select all ({total})
        </Button>
      ) : null}
      <DropdownMenu>
        <DropdownMenuTrigger asChild>
          <Button variant="secondary" size="sm">
            Status
          </Button>
        </DropdownMenuTrigger>
        <DropdownMenuContent align="center">
          <DropdownMenuLabel>Set status</DropdownMenuLabel>
          {GEAR_STATUSES.map((status) => (
            <DropdownMenuItem key={status} onSelect={() => actions.setStatus(status)}>
              {gearStatusLabel(status)}
            </DropdownMenuItem>
          ))}
        </DropdownMenuContent>
      </DropdownMenu>
      <DropdownMenu>
        <DropdownMenuTrigger asChild>
          <Button variant="secondary" size="sm">
            Priority
          </Button>
        </DropdownMenuTrigger>
        <DropdownMenuContent align="center">
          <DropdownMenuLabel>Set priority</DropdownMenuLabel>
          {PRIORITY_OPTIONS.map((option) => (
            <DropdownMenuItem key={option.value} onSelect={() => actions.setPriority(option.value)}>
              {option.label}
            </DropdownMenuItem>
          ))}
        </DropdownMenuContent>
      </DropdownMenu>
      <DatesPopover count={count} onApply={actions.setDates} />
      <OwnerPopover count={count} onApply={actions.setOwner} />
      <Button variant="destructive" size="sm" onClick={onAskDelete}>
        Delete
      </Button>
      <Button variant="ghost" size="sm" onClick={actions.clear}>
        Clear selection
      </Button>
    </div>
  );
}
