// An address field with place suggestions from the maps proxy; choosing one fills in its address
// and coordinates. A slow parent never overwrites what the user is typing.
import { useEffect, useRef, useState, type FocusEvent, type ReactNode } from "react";

import { cn } from "@/lib/util/cn";
import { placeDetails, placeSuggestions, type PlacePrediction } from "../data/placesClient";

const SUGGEST_AFTER_MS = 300;
const TYPING_GUARD_MS = 1_500;
const MIN_QUERY = 3;

export interface AddressAutocompleteProps {
  value: string;
  onChange: (text: string) => void;
  onSelect: (place: { address: string; lat: number | null; lon: number | null }) => void;
  onBlur?: (event: FocusEvent<HTMLInputElement>) => void;
  onFocus?: (event: FocusEvent<HTMLInputElement>) => void;
  recall?: ReactNode;
  valueRevision?: number;
  disabled?: boolean;
  placeholder?: string;
  className?: string;
  inputClassName?: string;
}

export function AddressAutocomplete(props: AddressAutocompleteProps) {
  const { value, onChange, onSelect, recall, valueRevision, disabled = false, placeholder = "Search address" } = props;
  const [text, setText] = useState(value);
  const [predictions, setPredictions] = useState<PlacePrediction[]>([]);
  const [open, setOpen] = useState(false);
  const [loading, setLoading] = useState(false);
  const lastTyped = useRef(0);
  const timer = useRef<ReturnType<typeof setTimeout>>(undefined);
  const root = useRef<HTMLDivElement>(null);
  const firstRevision = useRef(valueRevision);
  const latestValue = useRef(value);
  latestValue.current = value;

  useEffect(() => {
    if (Date.now() - lastTyped.current >= TYPING_GUARD_MS) setText(value);
  }, [value]);
  // A new revision forces the outside value in, typing or not.
  useEffect(() => {
    if (valueRevision !== firstRevision.current) setText(latestValue.current);
  }, [valueRevision]);
  useEffect(() => {
    const close = (event: MouseEvent) => {
      if (!root.current?.contains(event.target as Node)) setOpen(false);
    };
    document.addEventListener("mousedown", close);
    return () => {
      document.removeEventListener("mousedown", close);
      clearTimeout(timer.current);
    };
  }, []);

  const suggest = (query: string) => {
    clearTimeout(timer.current);
    if (query.trim().length < MIN_QUERY) {
      setPredictions([]);
      setOpen(false);
      return;
    }
    timer.current = setTimeout(() => {
      setLoading(true);
      void placeSuggestions(query)
        .then((found) => {
          setPredictions(found);
          setOpen(found.length > 0);
        })
        .finally(() => setLoading(false));
    }, SUGGEST_AFTER_MS);
  };

  const choose = (prediction: PlacePrediction) => {
    setOpen(false);
    setText(prediction.description);
    onChange(prediction.description);
    void placeDetails(prediction).then(onSelect);
  };

  return (
    <div ref={root} className={cn("relative", props.className)}>
      <input
        value={text}
        disabled={disabled}
        placeholder={placeholder}
        aria-label={placeholder}
        aria-autocomplete="list"
        className={cn("h-8 w-full rounded border border-[var(--border)] bg-transparent px-2 text-sm", props.inputClassName)}
        onChange={(event) => {
          lastTyped.current = Date.now();
          setText(event.target.value);
          onChange(event.target.value);
          suggest(event.target.value);
        }}
        onFocus={(event) => {
          if (predictions.length > 0) setOpen(true);
          props.onFocus?.(event);
        }}
        onBlur={props.onBlur}
      />
      {loading ? (
        <span
          className="absolute right-2 top-2 h-4 w-4 animate-spin rounded-full border-2 border-[var(--border)] border-t-[var(--accent)]"
          aria-label="Searching"
        />
      ) : null}
      {open ? (
        <ul
          role="listbox"
          className="absolute z-50 mt-1 w-full rounded-md border border-[var(--border)] bg-[var(--bg-elevated)] py-1 shadow-md"
        >
          {predictions.map((prediction) => (
            <li
              key={prediction.place_id}
              role="option"
              aria-selected={false}
              className="cursor-pointer px-2 py-1 text-sm hover:bg-[var(--bg-hover)]"
              onMouseDown={(event) => event.preventDefault()}
              onClick={() => choose(prediction)}
            >
              {prediction.description}
            </li>
          ))}
        </ul>
      ) : (
        recall
      )}
    </div>
  );
}
