// The sheet's masthead: company and key staff on the left, title, general call and announcements
// in the centre, day and date, weather and key times on the right; each part can be switched off.
import { Icon } from "@/components/icons/Icon";
import { formatClock } from "@/features/schedule/model/scheduleTiming";
import { kebabNameOf } from "@/lib/icons/iconNames";
import { useTimeFormat } from "@/lib/time/TimeFormatScope";

import { textOf } from "@/lib/util/unknownText";
import { HEADER_KEY_STAFF, matchKeyStaff } from "../../model/keyStaff";
import { deriveHeaderKeyTimes, HEADER_KEY_TIME_LABELS } from "../../model/keyTimes";
import { headerSectionShown } from "../../model/layout";
import type { CallsheetLiveData, CallsheetWeather } from "../../model/liveData";
import { AutoGrowText } from "../document/AutoGrowText";
import { withConfigKey, type BlockProps } from "../document/blockProps";
import { useCallsheetRosterEditing } from "../document/CallsheetRosterEditing";
import { InlineTextField } from "../document/InlineTextField";
import { useRenderMode } from "../document/renderMode";
import { TimeCell } from "../document/TimeCell";
import { DayNumbers } from "./DayNumbers";

const WEATHER_ICONS = new Set([
  "Sun",
  "CloudSun",
  "CloudFog",
  "CloudDrizzle",
  "CloudRain",
  "Snowflake",
  "CloudRainWind",
  "CloudSnow",
  "CloudLightning",
  "Thermometer",
]);

export function HeaderBlock({ block, data, onConfigChange, onUpdateCallsheet, onUpdateMeta }: BlockProps) {
  const mode = useRenderMode();
  const editor = mode === "editor";
  const config = block.config;
  const shown = (section: Parameters<typeof headerSectionShown>[1]) => headerSectionShown(config, section);
  const companyName = typeof config.companyName === "string" ? config.companyName : (data.brand?.name ?? "");
  const setKey = (key: string) => (value: string) => onConfigChange?.(withConfigKey(block, key, value));
  const canEditCompany = editor && !!onConfigChange;
  return (
    <div className="cs-masthead">
      <div className="cs-masthead-left">
        {shown("company") && (
          <div className="cs-company">
            {config.showLogo !== false && data.brand?.logoUrl ? (
              <img className="cs-logo" src={data.brand.logoUrl} alt={companyName || "Production logo"} />
            ) : null}
            {canEditCompany ? (
              <>
                <InlineTextField
                  editable
                  value={companyName}
                  placeholder="Company name"
                  onCommit={setKey("companyName")}
                  className="cs-company-name"
                />
                <InlineTextField editable value={textOf(config.companyAddress)} placeholder="Address" onCommit={setKey("companyAddress")} />
                <InlineTextField
                  editable
                  type="tel"
                  value={textOf(config.companyPhone)}
                  placeholder="Phone"
                  onCommit={setKey("companyPhone")}
                />
              </>
            ) : (
              [companyName, textOf(config.companyAddress), textOf(config.companyPhone)]
                .filter((line) => line.trim() !== "")
                .map((line, index) => (
                  <div key={index} className={index === 0 && line === companyName ? "cs-company-name" : "cs-company-line"}>
                    {line}
                  </div>
                ))
            )}
          </div>
        )}
        {shown("staff") && <KeyStaff data={data} />}
      </div>
      <div className="cs-masthead-centre">
        {editor && onUpdateCallsheet ? (
          <AutoGrowText
            singleLine
            rows={1}
            maxLength={80}
            value={data.callsheet.title ?? ""}
            placeholder="Untitled"
            label="Production title"
            className="cs-title"
            onCommit={(title) => onUpdateCallsheet({ title })}
          />
        ) : (
          <h1 className="cs-title">{data.callsheet.title || "Untitled"}</h1>
        )}
        <GeneralCall data={data} onUpdateCallsheet={onUpdateCallsheet} />
        {shown("notes") &&
          (editor && onUpdateMeta ? (
            <AutoGrowText
              value={data.meta.announcements ?? ""}
              placeholder="Announcements / bulletin…"
              className="cs-announcements"
              onCommit={(announcements) => onUpdateMeta({ announcements })}
            />
          ) : data.meta.announcements?.trim() ? (
            <p className="cs-announcements">{data.meta.announcements.trim()}</p>
          ) : null)}
      </div>
      <div className="cs-masthead-right">
        {shown("dayDate") && <DayNumbers data={data} onUpdateMeta={editor ? onUpdateMeta : undefined} />}
        {shown("weather") && data.weather ? <HeaderWeather weather={data.weather} /> : null}
        {shown("callTimes") && <KeyTimes data={data} />}
      </div>
    </div>
  );
}

function KeyStaff({ data }: { data: CallsheetLiveData }) {
  const lines = matchKeyStaff(data.crew, HEADER_KEY_STAFF, [{ label: "Director", name: data.keyPeopleFallback?.director }]);
  if (lines.length === 0) return null;
  return (
    <div className="cs-key-staff">
      {lines.map((line) => (
        <div key={line.label} className="cs-key-row">
          <span className="cs-key-label">{line.label}:</span>
          <span className="cs-key-value">{line.name}</span>
        </div>
      ))}
    </div>
  );
}

function GeneralCall({ data, onUpdateCallsheet }: Pick<BlockProps, "data" | "onUpdateCallsheet">) {
  const mode = useRenderMode();
  const roster = useCallsheetRosterEditing();
  const editable = mode === "editor" && (!!roster || !!onUpdateCallsheet);
  const write = (time: string) => (roster ? roster.setGeneralCall(time) : onUpdateCallsheet?.({ general_call_time: time || null }));
  return (
    <div className="cs-general-call">
      <div className="cs-general-call-label">General Call Time</div>
      <TimeCell
        className="cs-general-call-time"
        value={data.callsheet.general_call_time}
        editable={editable}
        label="General call time"
        title="Click to edit"
        onCommit={write}
      />
    </div>
  );
}

function temperatureLine(weather: CallsheetWeather): string {
  if (weather.tempMax !== null && weather.tempMin !== null) return `${weather.tempMax}° / ${weather.tempMin}°`;
  const single = weather.temp ?? weather.tempMax ?? weather.tempMin;
  return single === null ? "" : `${single}°`;
}

function HeaderWeather({ weather }: { weather: CallsheetWeather }) {
  const format = useTimeFormat();
  const hasSun = !!weather.sunrise || !!weather.sunset;
  return (
    <div className="cs-header-weather">
      <div className="cs-temperature">{temperatureLine(weather)}</div>
      <div className="cs-conditions">
        {weather.icon && WEATHER_ICONS.has(weather.icon) ? <Icon name={kebabNameOf(weather.icon)} size="sm" /> : null}
        {weather.conditions ? <span>{weather.conditions}</span> : null}
      </div>
      {hasSun ? (
        <div className="cs-sun">{`Sunrise ${formatClock(weather.sunrise, format)} · Sunset ${formatClock(weather.sunset, format)}`}</div>
      ) : null}
    </div>
  );
}

function KeyTimes({ data }: { data: CallsheetLiveData }) {
  const format = useTimeFormat();
  const times = deriveHeaderKeyTimes(data.currentDayTimeline, data.currentDayRoster, data.callsheet.general_call_time ?? "");
  return (
    <dl className="cs-key-times" data-testid="callsheet-key-times">
      {HEADER_KEY_TIME_LABELS.map(([key, label]) => (
        <div key={key} className="cs-key-time-row">
          <dt className="cs-key-time-label">{label}</dt>
          <dd className="cs-key-time-value" data-key-time={key}>
            {formatClock(times[key], format)}
          </dd>
        </div>
      ))}
    </dl>
  );
}
