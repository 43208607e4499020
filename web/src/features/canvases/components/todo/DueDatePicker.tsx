// The due-date popover of a to-do list or task: the design system's calendar in single-date
// mode, storing the chosen local day as "yyyy-MM-dd".
import type { CSSProperties, ReactNode } from "react";

import { Calendar } from "@/components/primitives/DatePicker";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/primitives/Popover";

import { localDateText, parseLocalDate } from "../../model/todoList";
import { stopCanvasEvents } from "../cardEvents";

/** Loads the calendar's code ahead, so the first picker opens without a wait. */
export const preloadCalendar = () => void import("@/components/primitives/DatePicker/CalendarGrid").catch(() => undefined);

export interface DueDatePickerProps {
  value: string;
  open: boolean;
  onOpenChange: (open: boolean) => void;
  onChoose: (date: string) => void;
  label: string;
  style?: CSSProperties;
  children: ReactNode;
}

export function DueDatePicker({ value, open, onOpenChange, onChoose, label, style, children }: DueDatePickerProps) {
  return (
    <Popover open={open} onOpenChange={onOpenChange} modal={false}>
      <PopoverTrigger asChild>
        <button type="button" aria-label={label} {...stopCanvasEvents} style={style}>
          {children}
        </button>
      </PopoverTrigger>
      <PopoverContent
        align="end"
        sideOffset={6}
        collisionPadding={8}
        aria-label="Choose due date"
        style={{ minWidth: 0 }}
        {...stopCanvasEvents}
      >
        <Calendar
          mode="single"
          selected={parseLocalDate(value) ?? undefined}
          defaultMonth={parseLocalDate(value) ?? undefined}
          onSelect={(day) => {
            if (!day) return;
            onChoose(localDateText(day));
            onOpenChange(false);
          }}
        />
      </PopoverContent>
    </Popover>
  );
}
