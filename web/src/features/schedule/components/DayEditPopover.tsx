// The rail row's day menu: date, label and general call in one small form, plus deleting the day.
import { useState } from "react";

import { Button } from "@/components/primitives/Button";
import { Icon } from "@/components/icons/Icon";
import { Input, Label } from "@/components/primitives/Input";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/primitives/Popover";

import { dayEditChanges } from "../model/stripboardDays";
import type { ShootDay } from "../model/shootDays";

const formOf = (day: ShootDay) => ({ date: day.date, label: day.label ?? "", call: (day.general_call_time ?? "").slice(0, 5) });

export function DayEditPopover(props: { day: ShootDay; onSave(changes: Record<string, string | null>): void; onDelete(): void }) {
  const { day } = props;
  const [open, setOpen] = useState(false);
  const [form, setForm] = useState(() => formOf(day));
  const save = () => {
    setOpen(false);
    const changes = dayEditChanges(day, form);
    if (Object.keys(changes).length > 0) props.onSave(changes);
  };
  return (
    <Popover
      open={open}
      onOpenChange={(next) => {
        if (next) setForm(formOf(day));
        setOpen(next);
      }}
    >
      <PopoverTrigger asChild>
        <button
          type="button"
          aria-label={`Day ${day.dayNumber} actions`}
          className="inline-flex h-[26px] w-[26px] items-center justify-center rounded hover:bg-muted"
          onClick={(event) => event.stopPropagation()}
          onKeyDown={(event) => event.stopPropagation()}
        >
          <Icon name="ellipsis" size="sm" />
        </button>
      </PopoverTrigger>
      <PopoverContent
        side="right"
        align="start"
        style={{ width: 260 }}
        onClick={(event) => event.stopPropagation()}
        onKeyDown={(event) => {
          event.stopPropagation();
          if (event.key === "Enter") {
            event.preventDefault();
            save();
          }
        }}
      >
        <div className="space-y-3">
          <div className="space-y-1">
            <Label htmlFor={`day-date-${day.id}`}>Date</Label>
            <Input
              id={`day-date-${day.id}`}
              type="date"
              value={form.date}
              onChange={(event) => setForm({ ...form, date: event.target.value })}
            />
          </div>
          <div className="space-y-1">
            <Label htmlFor={`day-label-${day.id}`}>Label</Label>
            <Input
              id={`day-label-${day.id}`}
              placeholder={`Day ${day.dayNumber}`}
              value={form.label}
              onChange={(event) => setForm({ ...form, label: event.target.value })}
            />
          </div>
          <div className="space-y-1">
            <Label htmlFor={`day-call-${day.id}`}>General call</Label>
            <Input
              id={`day-call-${day.id}`}
              type="time"
              value={form.call}
              onChange={(event) => setForm({ ...form, call: event.target.value })}
            />
          </div>
          <div className="flex items-center justify-between gap-2">
            <Button
              variant="destructive"
              size="sm"
              leadingIcon={<Icon name="trash-2" size="sm" />}
              onClick={() => {
                setOpen(false);
                props.onDelete();
              }}
            >
              Delete
            </Button>
            <div className="flex gap-2">
              <Button variant="secondary" size="sm" onClick={() => setOpen(false)}>
                Cancel
              </Button>
              <Button size="sm" onClick={save}>
                Save
              </Button>
            </div>
          </div>
        </div>
      </PopoverContent>
    </Popover>
  );
}
