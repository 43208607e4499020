import { Suspense, type CSSProperties } from "react";
import { lazyWithFallback } from "../../screens/lazyWithFallback";
import type { DateRange } from "./calendarModel";

interface CalendarCommonProps {
  /** true disables every day; a date disables that day. */
  disabled?: boolean | Date;
  initialFocus?: boolean;
  showOutsideDays?: boolean;
  style?: CSSProperties;
  month?: Date;
  onMonthChange?: (month: Date) => void;
  defaultMonth?: Date;
}

export type CalendarProps = CalendarCommonProps &
  (
    | { mode?: "single"; selected?: Date; onSelect?: (day: Date | undefined) => void }
    | { mode: "range"; selected?: DateRange; onSelect?: (range: DateRange) => void }
  );

export const CALENDAR_LOAD_FAILURE =
  "The calendar could not load. Check your connection and reopen, or reload the page if the app was just updated.";

function CalendarLoadFailure() {
  return (
    <div
      role="status"
      style={{
        padding: "16px 20px",
        maxWidth: 260,
        fontSize: 12,
        letterSpacing: "0.016em",
        lineHeight: 1.4,
        color: "var(--text-sec)",
      }}
    >
      {CALENDAR_LOAD_FAILURE}
    </div>
  );
}

const CalendarGrid = lazyWithFallback<CalendarProps>(() => import("./CalendarGrid"), CalendarLoadFailure);

/** The month grid, loaded the first time a calendar is shown. */
export function Calendar(props: CalendarProps) {
  return (
    <Suspense fallback={null}>
      <CalendarGrid {...props} />
    </Suspense>
  );
}
