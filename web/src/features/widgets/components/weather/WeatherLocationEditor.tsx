// The weather widget's place editor: a typed address with suggestions, or the device's position.
import { useEffect, useRef, useState, type KeyboardEvent } from "react";

import { Button } from "@/components/primitives/Button";
import { geocodeAddress, geocodePlaceId, placeSuggestions, type PlacePrediction } from "@/features/schedule/data/placesClient";
import { requestPosition } from "../../data/useDeviceLocation";
import { reverseGeocodeLabel } from "../../data/weatherSources";

export type ChosenPlace = {
  weather_lat: number | null;
  weather_lon: number | null;
  weather_label: string;
};

const SUGGEST_AFTER_MS = 300;
const MIN_SUGGEST_CHARS = 3;

export function WeatherLocationEditor({
  initialText,
  onSave,
  onClose,
}: {
  initialText: string;
  onSave: (place: ChosenPlace) => void;
  onClose: () => void;
}) {
  const [text, setText] = useState(initialText);
  const [suggestions, setSuggestions] = useState<PlacePrediction[]>([]);
  const [busy, setBusy] = useState(false);
  const field = useRef<HTMLInputElement | null>(null);
  const box = useRef<HTMLDivElement | null>(null);
  const timer = useRef<number | undefined>(undefined);

  useEffect(() => {
    const focus = window.setTimeout(() => field.current?.focus(), 50);
    const outside = (event: MouseEvent) => {
      if (box.current && !box.current.contains(event.target as Node)) setSuggestions([]);
    };
    document.addEventListener("mousedown", outside);
    return () => {
      window.clearTimeout(focus);
      window.clearTimeout(timer.current);
      document.removeEventListener("mousedown", outside);
    };
  }, []);

  const type = (value: string) => {
    setText(value);
    window.clearTimeout(timer.current);
    timer.current = window.setTimeout(() => {
      if (value.trim().length < MIN_SUGGEST_CHARS) setSuggestions([]);
      else void placeSuggestions(value).then(setSuggestions);
    }, SUGGEST_AFTER_MS);
  };

  const run = async (work: () => Promise<ChosenPlace | null>) => {
    setBusy(true);
    try {
      const place = await work();
      if (place) onSave(place);
    } finally {
      setBusy(false);
    }
  };

  const saveTyped = () => {
    const trimmed = text.trim();
    if (!trimmed) return;
    void run(async () => {
      const found = await geocodeAddress(trimmed);
      return found ? { weather_lat: found.lat, weather_lon: found.lon, weather_label: trimmed } : null;
    });
  };

  const choose = (suggestion: PlacePrediction) => {
    setText(suggestion.description);
    setSuggestions([]);
    void run(async () => {
      const found = (await geocodePlaceId(suggestion.place_id)) ?? (await geocodeAddress(suggestion.description));
      return found ? { weather_lat: found.lat, weather_lon: found.lon, weather_label: suggestion.description } : null;
    });
  };

  const useDevice = () =>
    void run(async () => {
      const position = await requestPosition();
      return position
        ? { weather_lat: null, weather_lon: null, weather_label: await reverseGeocodeLabel(position.lat, position.lon) }
        : null;
    });

  const keys = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === "Enter") saveTyped();
    if (event.key === "Escape") onClose();
  };

  return (
    <div ref={box} className="relative mb-2 flex flex-col gap-1.5">
      <input
        ref={field}
        value={text}
        disabled={busy}
        onChange={(event) => type(event.target.value)}
        onKeyDown={keys}
        placeholder="Enter city or address…"
        aria-label="Enter city or address…"
        className="w-full rounded-md border border-border bg-transparent px-2 py-1 text-xs outline-none"
      />
      {suggestions.length ? (
        <ul role="listbox" className="absolute inset-x-0 top-8 z-10 rounded-md border border-border bg-popover p-1 text-xs shadow">
          {suggestions.map((s) => (
            <li key={s.place_id} role="option" aria-selected={false}>
              <button type="button" className="w-full truncate rounded px-1.5 py-1 text-left hover:bg-muted" onClick={() => choose(s)}>
                {s.description}
              </button>
            </li>
          ))}
        </ul>
      ) : null}
      <div className="flex flex-wrap gap-1.5">
        <Button size="sm" variant="secondary" disabled={busy} onClick={useDevice}>
          Use device location
        </Button>
        <Button size="sm" disabled={busy} onClick={saveTyped}>
          Save location
        </Button>
        <Button size="sm" variant="ghost" onClick={onClose}>
          Cancel
        </Button>
      </div>
    </div>
  );
}
