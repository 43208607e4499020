// The addresses a call sheet is mailed to, as chips in a box with a text field: Enter, comma and
// Tab add the typed address, Backspace in an empty field removes the last chip, and a pasted list
// is split into addresses.
import { useRef, useState, type ClipboardEvent, type KeyboardEvent } from "react";
import { toast } from "sonner";

import { Icon } from "@/components/icons/Icon";

import { addPastedAddresses, addTypedAddress } from "../../model/emailChips";

const ADDING_KEYS = new Set(["Enter", ",", "Tab"]);

export function EmailChipInput({ chips, onChange }: { chips: readonly string[]; onChange: (chips: string[]) => void }) {
  const [text, setText] = useState("");
  const field = useRef<HTMLInputElement>(null);

  const addText = () => {
    const result = addTypedAddress(chips, text);
    if (result.kind === "invalid") {
      toast.error(`Invalid email: ${result.text}`);
      return;
    }
    if (result.kind === "added") onChange(result.chips);
    setText("");
  };
  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (ADDING_KEYS.has(event.key)) {
      event.preventDefault();
      addText();
    } else if (event.key === "Backspace" && text === "" && chips.length > 0) {
      onChange(chips.slice(0, -1));
    }
  };
  const onPaste = (event: ClipboardEvent<HTMLInputElement>) => {
    event.preventDefault();
    onChange(addPastedAddresses(chips, event.clipboardData.getData("text")));
  };

  return (
    <div
      className="flex min-h-9 flex-wrap items-center gap-1 rounded-md border border-input bg-background px-2 py-1"
      onClick={() => field.current?.focus()}
      data-testid="callsheet-email-chips"
    >
      {chips.map((chip) => (
        <span key={chip} className="inline-flex items-center gap-1 rounded-full bg-muted py-0.5 pl-2 pr-1 text-xs text-foreground">
          {chip}
          <button
            type="button"
            aria-label={`Remove ${chip}`}
            className="inline-flex h-4 w-4 items-center justify-center rounded-full hover:bg-[var(--bg-hover)]"
            onClick={(event) => {
              event.stopPropagation();
              onChange(chips.filter((entry) => entry !== chip));
            }}
          >
            <Icon name="x" size="xs" />
          </button>
        </span>
      ))}
      <input
        ref={field}
        id="callsheet-email-chip-input"
        type="email"
        aria-label="Email addresses"
        className="min-w-[8rem] flex-1 bg-transparent text-sm outline-none"
        placeholder={chips.length === 0 ? "Type email and press Enter" : undefined}
        value={text}
        onChange={(event) => setText(event.target.value)}
        onKeyDown={onKeyDown}
        onPaste={onPaste}
        onBlur={() => {
          if (text.trim()) addText();
        }}
      />
    </div>
  );
}
