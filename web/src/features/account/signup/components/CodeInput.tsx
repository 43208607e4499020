// Six adjoining boxes for a one-time code: one digit each, the focus moving on as digits arrive.
// The first box takes the focus when the boxes appear; a code made complete by typing or pasting
// is handed to onComplete, so the user need not reach for the button. Typing over a complete code
// (after a refusal) sends it again only once its last box is typed. A box takes a digit typed
// over the one it holds (no length limit on the field: only the last digit typed is kept).
import { useRef, useState, type ClipboardEvent, type KeyboardEvent } from "react";

import { ONBOARDING_ERROR_COLOR, onb } from "../../shell";
import { CODE_LENGTH, isCodeComplete, pastedCode, typedDigit } from "../model/codeDigits";

type CodeInputProps = {
  digits: string[];
  onChange: (digits: string[]) => void;
  invalid: boolean;
  disabled: boolean;
  onComplete?: (digits: string[]) => void;
};

export function CodeInput({ digits, onChange, invalid, disabled, onComplete }: CodeInputProps) {
  const boxes = useRef<(HTMLInputElement | null)[]>([]);
  const [focused, setFocused] = useState<number | null>(null);

  const focusBox = (index: number) => boxes.current[index]?.focus();
  const change = (next: string[], send: boolean) => {
    onChange(next);
    if (send && isCodeComplete(next)) onComplete?.(next);
  };

  const type = (index: number, text: string) => {
    const digit = typedDigit(text, digits[index] ?? "");
    const next = [...digits];
    next[index] = digit;
    change(next, index === CODE_LENGTH - 1 || !isCodeComplete(digits));
    if (digit && index < CODE_LENGTH - 1) focusBox(index + 1);
  };

  const keyDown = (index: number, event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === "Backspace" && !digits[index] && index > 0) focusBox(index - 1);
  };

  const paste = (event: ClipboardEvent<HTMLInputElement>) => {
    event.preventDefault();
    const { digits: filled, focus } = pastedCode(event.clipboardData.getData("text"));
    focusBox(focus);
    change(filled, true);
  };

  return (
    <div role="group" aria-label="Verification code" style={{ display: "flex" }}>
      {Array.from({ length: CODE_LENGTH }, (_, index) => {
        const first = index === 0;
        const last = index === CODE_LENGTH - 1;
        const borderColor = invalid ? ONBOARDING_ERROR_COLOR : focused === index ? onb("accent") : onb("borderOtp");
        return (
          <input
            key={index}
            ref={(element) => {
              boxes.current[index] = element;
            }}
            aria-label={`Digit ${index + 1}`}
            aria-invalid={invalid || undefined}
            autoFocus={first}
            inputMode="numeric"
            autoComplete={first ? "one-time-code" : "off"}
            value={digits[index] ?? ""}
            disabled={disabled}
            onChange={(event) => type(index, event.target.value)}
            onKeyDown={(event) => keyDown(index, event)}
            onPaste={paste}
            onFocus={() => setFocused(index)}
            onBlur={() => setFocused((current) => (current === index ? null : current))}
            style={{
              width: 58,
              height: 64,
              boxSizing: "border-box",
              textAlign: "center",
              fontSize: 24,
              fontFamily: "inherit",
              color: onb("value"),
              outline: "none",
              background: focused === index ? onb("field") : "transparent",
              borderStyle: "solid",
              borderColor,
              borderWidth: first ? 1 : "1px 1px 1px 0",
              borderRadius: first ? "16px 0 0 16px" : last ? "0 16px 16px 0" : 0,
            }}
          />
        );
      })}
    </div>
  );
}
