// A page count in eighths typed as "2 1/8": committed on blur or Enter (a text that is not a page
// count empties the field), with buttons that add or take one eighth.
import { useEffect, useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { formatPageEighths, parsePageEighths } from "../../model/pageEighths";

const shown = (value: number | null) => (value === null ? "" : formatPageEighths(value));

export function PageEighthsInput({ value, onChange, id }: { value: number | null; onChange: (value: number | null) => void; id?: string }) {
  const [text, setText] = useState(shown(value));
  useEffect(() => setText(shown(value)), [value]);
  const commit = () => {
    const parsed = parsePageEighths(text);
    onChange(parsed);
    setText(shown(parsed));
  };
  return (
    <span className="inline-flex items-center gap-1">
      <input
        id={id}
        value={text}
        placeholder="2 1/8"
        onChange={(event) => setText(event.target.value)}
        onBlur={commit}
        onKeyDown={(event) => {
          if (event.key === "Enter") {
            event.preventDefault();
            commit();
          }
        }}
        className="h-8 w-28 rounded-md border border-input bg-background px-2 text-sm"
      />
      <span role="group" aria-label="Adjust page eighths" className="flex flex-col">
        <button type="button" aria-label="Increment by one eighth" onClick={() => onChange((value ?? 0) + 1)} className="leading-none">
          <Icon name="chevron-up" size="sm" />
        </button>
        <button
          type="button"
          aria-label="Decrement by one eighth"
          disabled={value === null || value <= 0}
          onClick={() => onChange(Math.max(0, (value ?? 0) - 1))}
          className="leading-none disabled:opacity-40"
        >
          <Icon name="chevron-down" size="sm" />
        </button>
      </span>
    </span>
  );
}
