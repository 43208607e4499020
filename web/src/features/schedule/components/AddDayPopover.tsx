// The top bar's "Add Shoot Day": a date (today by default) and an optional label.
import { format } from "date-fns";
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Input, Label } from "@/components/primitives/Input";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/primitives/Popover";

import { defaultDayLabel } from "../model/shootDays";

export function AddDayPopover(props: {
  dayCount: number;
  iconOnly: boolean;
  onCreate(input: { date: string; label: string | null }): Promise<unknown>;
}) {
  const [open, setOpen] = useState(false);
  const [date, setDate] = useState("");
  const [label, setLabel] = useState("");
  const [adding, setAdding] = useState(false);
  const fallback = defaultDayLabel(props.dayCount);
  const submit = async () => {
    if (!date || adding) return;
    setAdding(true);
    try {
      await props.onCreate({ date, label: label.trim() || null });
      setOpen(false);
    } catch {
      // The creation's own toast reports the failure; the popover stays open with its values.
    } finally {
      setAdding(false);
    }
  };
  return (
    <Popover
      open={open}
      onOpenChange={(next) => {
        if (next) {
          setDate(format(new Date(), "yyyy-MM-dd"));
          setLabel(fallback);
        }
        setOpen(next);
      }}
    >
      <PopoverTrigger asChild>
        <Button variant="primary" size="chip" aria-label="Add shoot day" leadingIcon={<Icon name="plus" size="sm" />}>
          {props.iconOnly ? null : "Add Shoot Day"}
        </Button>
      </PopoverTrigger>
      <PopoverContent align="end" style={{ width: 280 }}>
        <form
          className="space-y-3"
          onSubmit={(event) => {
            event.preventDefault();
            void submit();
          }}
        >
          <div className="space-y-1">
            <Label htmlFor="add-day-date">Date</Label>
            <Input id="add-day-date" type="date" required value={date} onChange={(event) => setDate(event.target.value)} />
          </div>
          <div className="space-y-1">
            <Label htmlFor="add-day-label">Label</Label>
            <Input id="add-day-label" placeholder={fallback} value={label} onChange={(event) => setLabel(event.target.value)} />
            <p className="text-xs text-muted-foreground">Optional, defaults to the next day number</p>
          </div>
          <div className="flex justify-end gap-2">
            <Button type="button" variant="secondary" size="sm" onClick={() => setOpen(false)}>
              Cancel
            </Button>
            <Button type="submit" size="sm" disabled={adding || !date}>
              {adding ? "Adding…" : "Add day"}
            </Button>
          </div>
        </form>
      </PopoverContent>
    </Popover>
  );
}
