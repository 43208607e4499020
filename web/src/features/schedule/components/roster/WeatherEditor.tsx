// The manual weather of a day: type, high, low and conditions, saved over whatever the forecast
// says, or cleared to bring the forecast back.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Badge } from "@/components/primitives/Badge/Badge";
import { Button } from "@/components/primitives/Button";
import { Input } from "@/components/primitives/Input";
import { SelectField } from "@/components/primitives/Input/SelectField";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/primitives/Popover";

import type { WeatherSource } from "../../model/dayWeather";
import { readTemperature, weatherEditorBadge } from "../../model/rosterPanel";
import {
  MANUAL_WEATHER_CODES,
  manualChoiceForCode,
  weatherCodeToLabel,
  type ManualWeatherValues,
  type WeatherSummary,
} from "../../model/weatherCodes";

const shown = (value: number | null | undefined) => (typeof value === "number" ? String(value) : "");

export function WeatherEditor(props: {
  weather: WeatherSummary | null;
  source: WeatherSource;
  busy: boolean;
  onSave(values: ManualWeatherValues): Promise<unknown>;
  onClear(): Promise<unknown>;
}) {
  const { weather } = props;
  const [open, setOpen] = useState(false);
  const [code, setCode] = useState(2);
  const [high, setHigh] = useState("");
  const [low, setLow] = useState("");
  const [conditions, setConditions] = useState("");
  const openEditor = (next: boolean) => {
    if (next) {
      setCode(manualChoiceForCode(weather?.weatherCode));
      setHigh(shown(weather?.tempMax));
      setLow(shown(weather?.tempMin));
      setConditions(weather?.conditions ?? "");
    }
    setOpen(next);
  };
  const tempMax = readTemperature(high);
  const tempMin = readTemperature(low);
  const manual = props.source === "manual" && !!weather;
  const close = () => setOpen(false);
  return (
    <Popover open={open} onOpenChange={openEditor}>
      <PopoverTrigger asChild>
        {weather ? (
          <button
            type="button"
            aria-label="Edit weather"
            className="inline-flex h-6 w-6 items-center justify-center rounded hover:bg-muted"
          >
            <Icon name="pencil" size="xs" />
          </button>
        ) : (
          <Button size="sm" variant="ghost" leadingIcon={<Icon name="cloud" size="xs" />}>
            Add weather
          </Button>
        )}
      </PopoverTrigger>
      <PopoverContent align="end" style={{ width: 280 }} aria-label="Weather override editor">
        <div className="space-y-2">
          <div className="flex items-center gap-2">
            <span className="text-sm font-semibold">Weather</span>
            <Badge palette={manual ? "accent" : "neutral"}>{weatherEditorBadge(props.source, weather)}</Badge>
          </div>
          <SelectField
            aria-label="Weather type"
            label="Type"
            value={String(code)}
            onChange={(event) => setCode(Number(event.target.value))}
          >
            {MANUAL_WEATHER_CODES.map((choice) => (
              <option key={choice} value={choice}>
                {weatherCodeToLabel(choice)}
              </option>
            ))}
          </SelectField>
          <div className="flex gap-2">
            <Input
              label="High °"
              aria-label="High temperature"
              inputMode="decimal"
              value={high}
              onChange={(event) => setHigh(event.target.value)}
            />
            <Input
              label="Low °"
              aria-label="Low temperature"
              inputMode="decimal"
              value={low}
              onChange={(event) => setLow(event.target.value)}
            />
          </div>
          <Input
            label="Conditions"
            aria-label="Weather conditions"
            placeholder={weatherCodeToLabel(code)}
            value={conditions}
            onChange={(event) => setConditions(event.target.value)}
          />
          <div className="flex justify-end gap-2 pt-1">
            {manual && (
              <Button
                variant="ghost"
                size="sm"
                aria-label="Clear weather override"
                disabled={props.busy}
                onClick={() => void props.onClear().then(close, () => undefined)}
              >
                Clear
              </Button>
            )}
            <Button
              size="sm"
              disabled={props.busy || (tempMax === null && tempMin === null)}
              onClick={() => void props.onSave({ tempMax, tempMin, conditions, weatherCode: code }).then(close, () => undefined)}
            >
              Save
            </Button>
          </div>
        </div>
      </PopoverContent>
    </Popover>
  );
}
