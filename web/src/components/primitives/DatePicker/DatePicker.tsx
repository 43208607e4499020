import { format } from "date-fns";
import * as Popover from "radix-ui/popover";
import { useRef, useState } from "react";
import { FieldFrame } from "../Input/FieldFrame";
import type { FieldFrameProps } from "../Input/fieldStyles";
import { useFieldId } from "../Input/useFieldId";
import { Calendar } from "./Calendar";
import { DatePanel } from "./DatePanel";
import { DateTrigger } from "./DateTrigger";

export interface DatePickerProps extends FieldFrameProps {
  value: Date | undefined;
  onChange: (value: Date | undefined) => void;
  placeholder?: string;
  dateFormat?: string;
  /** The month the calendar opens on; the calendar's own choice when not given. */
  defaultMonth?: Date;
}

/** A date field: choosing a day sets it, choosing it again clears it, Escape restores it. */
export function DatePicker({
  value,
  onChange,
  placeholder = "Pick a date…",
  dateFormat = "PPP",
  label,
  helperText,
  state = "default",
  reserveHelper,
  containerStyle,
  disabled,
  id,
  defaultMonth,
}: DatePickerProps) {
  const fieldId = useFieldId("datepicker", id);
  const [open, setOpen] = useState(false);
  const valueAtOpen = useRef(value);
  const changeOpen = (next: boolean) => {
    if (next) valueAtOpen.current = value;
    setOpen(next);
  };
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
      <Popover.Root open={open} onOpenChange={changeOpen}>
        <Popover.Trigger asChild disabled={disabled}>
          <DateTrigger
            id={fieldId}
            text={value ? format(value, dateFormat) : placeholder}
            hasValue={!!value}
            open={open}
            state={state}
            disabled={disabled}
          />
        </Popover.Trigger>
        <DatePanel aria-label={label ?? placeholder} onEscapeKeyDown={() => onChange(valueAtOpen.current)}>
          <Calendar
            mode="single"
            selected={value}
            defaultMonth={defaultMonth}
            initialFocus
            onSelect={(day) => {
              onChange(day);
              setOpen(false);
            }}
          />
        </DatePanel>
      </Popover.Root>
    </FieldFrame>
  );
}
