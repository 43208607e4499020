import * as Popover from "radix-ui/popover";
import { useState } from "react";
import { FieldFrame } from "../Input/FieldFrame";
import type { FieldFrameProps } from "../Input/fieldStyles";
import { useFieldId } from "../Input/useFieldId";
import { Calendar } from "./Calendar";
import type { DateRange } from "./calendarModel";
import { DatePanel } from "./DatePanel";
import { DateTrigger } from "./DateTrigger";
import { rangeText } from "./dateText";

export interface DateRangePickerProps extends FieldFrameProps {
  value: DateRange | undefined;
  onChange: (value: DateRange) => void;
  placeholder?: string;
  dateFormat?: string;
}

/** A date-range field; its panel stays open until both ends are chosen. */
export function DateRangePicker({
  value,
  onChange,
  placeholder = "Pick a date range…",
  dateFormat = "MMM d",
  label,
  helperText,
  state = "default",
  reserveHelper,
  containerStyle,
  disabled,
  id,
}: DateRangePickerProps) {
  const fieldId = useFieldId("datepicker-range", id);
  const [open, setOpen] = useState(false);
  const text = rangeText(value, dateFormat);
  return (
    <FieldFrame
      fieldId={fieldId}
      label={label}
      helperText={helperText}
      state={state}
      reserveHelper={reserveHelper}
      containerStyle={containerStyle}
      alertIconForEveryState
    >
      <Popover.Root open={open} onOpenChange={setOpen}>
        <Popover.Trigger asChild disabled={disabled}>
          <DateTrigger id={fieldId} text={text ?? placeholder} hasValue={text !== null} open={open} state={state} disabled={disabled} />
        </Popover.Trigger>
        <DatePanel aria-label={label ?? placeholder}>
          <Calendar
            mode="range"
            selected={value}
            initialFocus
            onSelect={(range) => {
              onChange(range);
              if (range.from && range.to) setOpen(false);
            }}
          />
        </DatePanel>
      </Popover.Root>
    </FieldFrame>
  );
}
