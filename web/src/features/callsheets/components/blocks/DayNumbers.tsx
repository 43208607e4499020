// "Day n of N" and the shoot date of the masthead; in the editor the two numbers are inputs.
import { useEffect, useState } from "react";

import type { CallsheetMeta } from "../../model/callsheetMeta";
import type { CallsheetLiveData } from "../../model/liveData";
import { useDebouncedCommit } from "../document/useDebouncedCommit";

const atLeastOne = (typed: string) => {
  const value = Math.trunc(Number(typed));
  return Number.isFinite(value) && typed.trim() !== "" ? Math.max(1, value) : 1;
};

// The day's date as a calendar date where the browser is, so a date never shifts by a time zone.
export function shootDateText(date: string | null | undefined): string {
  if (!date) return "";
  const match = /^(\d{4})-(\d{2})-(\d{2})/.exec(date);
  const parsed = match ? new Date(Number(match[1]), Number(match[2]) - 1, Number(match[3])) : new Date(Number.NaN);
  if (Number.isNaN(parsed.getTime())) return date;
  return parsed.toLocaleDateString(undefined, { weekday: "long", month: "short", day: "numeric" });
}

export function DayNumbers({ data, onUpdateMeta }: { data: CallsheetLiveData; onUpdateMeta?: (patch: Partial<CallsheetMeta>) => void }) {
  const day = data.callsheet.day_number || data.meta.dayNumber || 1;
  const total = data.callsheet.total_days || data.meta.totalDays || 1;
  const date = shootDateText(data.callsheet.date);
  return (
    <div className="cs-day-date">
      {onUpdateMeta ? (
        <div className="cs-day-line">
          Day <DayNumberInput label="Day number" value={day} onCommit={(dayNumber) => onUpdateMeta({ dayNumber })} /> of{" "}
          <DayNumberInput label="Total days" value={total} onCommit={(totalDays) => onUpdateMeta({ totalDays })} />
        </div>
      ) : (
        <div className="cs-day-line">{total > 0 ? `Day ${day} of ${total}` : `Day ${day}`}</div>
      )}
      {date ? <div className="cs-date">{date}</div> : null}
    </div>
  );
}

function DayNumberInput({ label, value, onCommit }: { label: string; value: number; onCommit: (value: number) => void }) {
  const [text, setText] = useState(String(value));
  const commit = useDebouncedCommit<string>((typed) => onCommit(atLeastOne(typed)));
  useEffect(() => setText(String(value)), [value]);
  return (
    // A text field that takes digits: number fields draw spin buttons the printed sheet never shows.
    <input
      type="text"
      inputMode="numeric"
      pattern="[0-9]*"
      aria-label={label}
      className="cs-inline-input cs-day-number"
      value={text}
      onClick={(event) => event.stopPropagation()}
      onChange={(event) => {
        setText(event.target.value);
        commit.schedule(event.target.value);
      }}
      onBlur={commit.flush}
    />
  );
}
