// A clock-time field: a small trigger showing the time in the scoped clock, and a popover with an
// hour wheel and a minute wheel that write "HH:MM" as they turn.
import { useEffect, useRef, useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/primitives/Popover";
import { WheelPicker, WheelPickerWrapper, type WheelPickerOption } from "@/components/primitives/WheelPicker";
import { cn } from "@/lib/util/cn";
import { formatTimeOfDay } from "@/lib/time/timeFormat";
import { useTimeFormat } from "@/lib/time/TimeFormatScope";
import { hourWheelLabel, minuteWheelLabel, wheelPositionOf, wheelTime } from "../model/timeWheels";

const WHEEL = { infinite: true, visibleCount: 12, optionItemHeight: 36 } as const;
const range = (count: number) => Array.from({ length: count }, (_, index) => index);
const MINUTES: WheelPickerOption<number>[] = range(60).map((minute) => ({ value: minute, label: minuteWheelLabel(minute) }));

export interface TimePickerProps {
  value: string;
  onChange(value: string): void;
  className?: string;
  placeholder?: string;
  dataTour?: string;
  triggerClassName?: string;
  "aria-label"?: string;
}

export function TimePicker({
  value,
  onChange,
  className = "",
  placeholder = "—",
  dataTour,
  triggerClassName,
  "aria-label": ariaLabel,
}: TimePickerProps) {
  const format = useTimeFormat();
  const [open, setOpen] = useState(false);
  const [position, setPosition] = useState(() => wheelPositionOf(value));
  // While set, wheel changes are the wheels settling on where opening put them, not the user.
  const settling = useRef(false);
  const settleTimer = useRef<ReturnType<typeof setTimeout>>(undefined);
  useEffect(() => () => clearTimeout(settleTimer.current), []);

  const openChange = (next: boolean) => {
    if (next) {
      setPosition(wheelPositionOf(value));
      settling.current = true;
      clearTimeout(settleTimer.current);
      settleTimer.current = setTimeout(() => {
        settling.current = false;
      }, 0);
    }
    setOpen(next);
  };
  const turn = (next: { hour: number; minute: number }) => {
    setPosition(next);
    if (!settling.current) onChange(wheelTime(next.hour, next.minute));
  };
  const hours: WheelPickerOption<number>[] = range(24).map((hour) => ({ value: hour, label: hourWheelLabel(hour, format) }));

  return (
    <div className={className}>
      <Popover open={open} onOpenChange={openChange} modal={false}>
        <PopoverTrigger asChild>
          <button
            type="button"
            aria-label={ariaLabel}
            data-tour={dataTour}
            className={cn(
              "inline-flex h-7 min-w-[5.5rem] items-center gap-1.5 rounded-md border border-border bg-background px-2 text-sm",
              triggerClassName,
            )}
          >
            <Icon name="clock" size="sm" />
            {value ? <span>{formatTimeOfDay(value, format)}</span> : <span className="text-muted-foreground">{placeholder}</span>}
          </button>
        </PopoverTrigger>
        <PopoverContent align="start" onOpenAutoFocus={(event) => event.preventDefault()} style={{ minWidth: 0 }}>
          <div style={{ width: 200 }}>
            <div className="grid grid-cols-2 pb-1 text-center text-xs font-medium text-muted-foreground">
              <span>Hr</span>
              <span>Min</span>
            </div>
            <WheelPickerWrapper className="w-full">
              <WheelPicker
                aria-label="Hour"
                {...WHEEL}
                options={hours}
                value={position.hour}
                onValueChange={(hour) => turn({ ...position, hour })}
              />
              <WheelPicker
                aria-label="Minute"
                {...WHEEL}
                options={MINUTES}
                value={position.minute}
                onValueChange={(minute) => turn({ ...position, minute })}
              />
            </WheelPickerWrapper>
            <div className="flex justify-end pt-1">
              <Button
                variant="ghost"
                size="sm"
                onClick={() => {
                  onChange("");
                  setOpen(false);
                }}
              >
                Clear
              </Button>
            </div>
          </div>
        </PopoverContent>
      </Popover>
    </div>
  );
}
