// The day's running order: a table on screen (the columns the block shows), a banded list in
// print. Rows come from the day timeline or the sheet's own schedule; only the per-row custom
// description belongs to the block.
import { useTimeFormat } from "@/lib/time/TimeFormatScope";

import { useCallsheetScheduleCanonicalEnabled } from "../../model/canonicalSchedule";
import { scheduleDayLabel, scheduleModel } from "../../model/scheduleRows";
import { BlockSection } from "../document/BlockSection";
import type { BlockProps } from "../document/blockProps";
import { useRenderMode } from "../document/renderMode";
import { SectionHeader } from "../document/SectionHeader";
import { ColumnSettings } from "./columnSettings";
import { SchedulePrintList } from "./SchedulePrintList";
import { ScheduleTable } from "./ScheduleTable";

export const NO_SCHEDULE_ROWS = "No schedule blocks yet.";

export function ScheduleBlock(props: BlockProps) {
  const { block, data, onConfigChange } = props;
  const mode = useRenderMode();
  const format = useTimeFormat();
  const canonical = useCallsheetScheduleCanonicalEnabled();
  const model = scheduleModel(data, { timeFormat: format, canonical, shareMode: mode === "share" });
  const badge =
    mode === "editor" ? (
      <span className="cs-live-badge" title="Schedule rows are pulled from the schedule data. Edit them on the Schedule tab in Form mode.">
        Live data
      </span>
    ) : null;
  const settings = onConfigChange ? <ColumnSettings block={block} set="schedule" onConfigChange={onConfigChange} /> : undefined;
  return (
    <BlockSection
      header={<SectionHeader icon="Clock" title="Schedule" meta={scheduleDayLabel(data.callsheet)} badge={badge} settings={settings} />}
    >
      {model.rows.length === 0 ? (
        <p className="cs-empty">{NO_SCHEDULE_ROWS}</p>
      ) : mode === "print" ? (
        <SchedulePrintList rows={model.rows} fromTimeline={model.fromTimeline} data={data} />
      ) : (
        <ScheduleTable {...props} rows={model.rows} fromTimeline={model.fromTimeline} />
      )}
      {mode === "editor" ? (
        <p className="cs-editor-note">
          {model.fromTimeline ? (
            "Edit this day's schedule on the Schedule page."
          ) : (
            <>
              Schedule rows are read-only. Manage scenes, breaks, and shots on the <strong>Schedule</strong> tab in Form mode.
            </>
          )}
        </p>
      ) : null}
    </BlockSection>
  );
}
