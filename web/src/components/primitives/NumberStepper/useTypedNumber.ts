import { useEffect, useState, type ChangeEvent } from "react";
import { clampValue, displayValue, parseTypedNumber } from "./stepperValue";

/**
 * The text of a number input: what the user types stays in the field while it is not yet a number
 * ("-", "1."), a number is clamped and reported, and the field follows the value from outside.
 */
export function useTypedNumber(value: number, min: number, max: number, onChange: (next: number) => void) {
  const [text, setText] = useState(() => displayValue(value));

  useEffect(() => {
    setText((current) => (parseTypedNumber(current) === value ? current : displayValue(value)));
  }, [value]);

  const onInputChange = (event: ChangeEvent<HTMLInputElement>) => {
    const typed = event.target.value;
    const parsed = parseTypedNumber(typed);
    if (parsed === null) {
      setText(typed);
      return;
    }
    const clamped = clampValue(parsed, min, max);
    setText(clamped === parsed ? typed : displayValue(clamped));
    if (clamped !== value) onChange(clamped);
  };

  const onInputBlur = () => setText(displayValue(value));

  return { text, onInputChange, onInputBlur };
}
