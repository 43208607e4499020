// The month grid: the day-grid facility with our own caption and day buttons. Loaded on first use.
import { format } from "date-fns";
import { createContext, useContext, useState, type CSSProperties } from "react";
import { DayPicker, getDefaultClassNames, useDayPicker, type DayButtonProps, type MonthCaptionProps } from "react-day-picker";
import { Icon } from "../../icons/Icon";
import type { CalendarProps } from "./Calendar";
import { chooseRangeDay, chooseSingleDay, dayFill, dayMarks, dayRadius, dayTextColor, type DayContext } from "./calendarModel";

interface GridState {
  context: Omit<DayContext, "displayMonth">;
  setHovered: (day: Date | undefined) => void;
  choose: (day: Date) => void;
}

const GridContext = createContext<GridState | null>(null);

function useGridState(): GridState {
  const state = useContext(GridContext);
  if (!state) throw new Error("useGridState must be used within CalendarGrid");
  return state;
}

const EMPTY_CLASS_NAMES = Object.fromEntries(Object.keys(getDefaultClassNames()).map((key) => [key, ""]));

const NAV_BUTTON: CSSProperties = {
  display: "inline-flex",
  alignItems: "center",
  justifyContent: "center",
  width: 28,
  height: 28,
  padding: 0,
  border: "1px solid var(--border-sub)",
  borderRadius: "var(--radius-md)",
  color: "var(--text-sec)",
};

function NavButton({ label, target }: { label: string; target: Date | undefined }) {
  const { goToMonth } = useDayPicker();
  const [hovered, setHovered] = useState(false);
  return (
    <button
      type="button"
      aria-label={label}
      disabled={!target}
      onMouseDown={(event) => event.preventDefault()}
      onMouseEnter={() => setHovered(true)}
      onMouseLeave={() => setHovered(false)}
      onClick={() => target && goToMonth(target)}
      style={{
        ...NAV_BUTTON,
        background: hovered && target ? "color-mix(in srgb, var(--text-pri) 8%, transparent)" : "var(--bg-elevated)",
        cursor: target ? "pointer" : "not-allowed",
        opacity: target ? 1 : 0.5,
      }}
    >
      <Icon name={label === "Previous month" ? "chevron-left" : "chevron-right"} size="sm" />
    </button>
  );
}

function Caption({ calendarMonth }: MonthCaptionProps) {
  const { previousMonth, nextMonth } = useDayPicker();
  return (
    <div style={{ display: "flex", alignItems: "center", justifyContent: "space-between", marginBottom: 8 }}>
      <NavButton label="Previous month" target={previousMonth} />
      <span aria-live="polite" style={{ fontSize: 13, letterSpacing: "0.011em", fontWeight: 500, color: "var(--text-pri)" }}>
        {format(calendarMonth.date, "MMMM yyyy")}
      </span>
      <NavButton label="Next month" target={nextMonth} />
    </div>
  );
}

function DayCell({ day, modifiers: _modifiers, style, onClick, onMouseEnter, onMouseLeave, ...rest }: DayButtonProps) {
  const { context, setHovered, choose } = useGridState();
  const [hot, setHot] = useState(false);
  const marks = dayMarks(day.date, { ...context, displayMonth: day.displayMonth });
  return (
    <button
      {...rest}
      type="button"
      disabled={marks.disabled}
      aria-pressed={marks.selected || undefined}
      onMouseDown={(event) => event.preventDefault()}
      onMouseEnter={(event) => {
        setHot(true);
        if (!marks.disabled) setHovered(day.date);
        onMouseEnter?.(event);
      }}
      onMouseLeave={(event) => {
        setHot(false);
        setHovered(undefined);
        onMouseLeave?.(event);
      }}
      onClick={(event) => {
        onClick?.(event);
        if (!marks.disabled) choose(day.date);
      }}
      style={{
        ...style,
        display: "flex",
        flexDirection: "column",
        alignItems: "center",
        justifyContent: "center",
        gap: 2,
        width: 36,
        height: 36,
        padding: 0,
        border: "none",
        fontSize: 13,
        letterSpacing: "0.011em",
        fontWeight: 400,
        background: dayFill(marks, hot && !marks.selected),
        color: dayTextColor(marks),
        opacity: marks.outside || marks.disabled ? 0.45 : 1,
        borderRadius: dayRadius(marks),
        cursor: marks.disabled ? "not-allowed" : "pointer",
      }}
    >
      <span style={{ lineHeight: 1 }}>{day.date.getDate()}</span>
      {marks.today ? (
        <span
          aria-hidden
          style={{
            width: 4,
            height: 4,
            borderRadius: 9999,
            background: marks.selected ? "var(--text-on-solid-dark)" : "var(--text-ter)",
          }}
        />
      ) : null}
    </button>
  );
}

const ignore = () => {};

export default function CalendarGrid(props: CalendarProps) {
  const [hovered, setHovered] = useState<Date | undefined>(undefined);
  const mode = props.mode ?? "single";
  const context: GridState["context"] = {
    mode,
    now: new Date(),
    disabled: props.disabled,
    single: props.mode === "range" ? undefined : props.selected,
    range: props.mode === "range" ? props.selected : undefined,
    hovered: mode === "range" ? hovered : undefined,
  };
  const choose = (day: Date) => {
    if (props.mode === "range") {
      setHovered(undefined);
      props.onSelect?.(chooseRangeDay(props.selected, day));
    } else {
      props.onSelect?.(chooseSingleDay(props.selected, day));
    }
  };
  // The facility draws day buttons only in a selection mode; choices are made by the day buttons.
  const selection =
    props.mode === "range"
      ? ({
          mode: "range",
          selected: props.selected?.from ? { from: props.selected.from, to: props.selected.to } : undefined,
          onSelect: ignore,
        } as const)
      : ({ mode: "single", selected: props.selected, onSelect: ignore } as const);
  return (
    <GridContext.Provider value={{ context, setHovered, choose }}>
      <DayPicker
        {...selection}
        classNames={EMPTY_CLASS_NAMES}
        hideNavigation
        showOutsideDays={props.showOutsideDays ?? true}
        autoFocus={props.initialFocus}
        month={props.month}
        onMonthChange={props.onMonthChange}
        defaultMonth={props.defaultMonth ?? (props.mode === "range" ? props.selected?.from : props.selected)}
        disabled={props.disabled instanceof Date ? props.disabled : props.disabled === true}
        components={{ MonthCaption: Caption, DayButton: DayCell }}
        style={{ padding: 12, ...props.style }}
        styles={{
          months: { display: "flex", flexDirection: "column", gap: 16 },
          month_grid: { borderCollapse: "collapse" },
          weekdays: { display: "flex" },
          weekday: {
            width: 36,
            height: 28,
            fontSize: 11,
            fontWeight: 500,
            color: "var(--text-ter)",
            textTransform: "uppercase",
            letterSpacing: "0.042em",
            display: "flex",
            alignItems: "center",
            justifyContent: "center",
          },
          week: { display: "flex" },
          day: { padding: 0 },
        }}
      />
    </GridContext.Provider>
  );
}
