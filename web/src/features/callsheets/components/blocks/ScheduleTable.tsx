// The schedule as a table of the columns the block shows, with break rows spanning the middle,
// a total row and the estimated wrap.
import type { ReactNode } from "react";

import { formatScheduleDuration } from "@/features/schedule/model/scheduleTiming";
import { formatPageEighths } from "@/features/shotlist/model/pageEighths";
import { useTimeFormat } from "@/lib/time/TimeFormatScope";

import { breakKindLabel } from "../../model/breakKinds";
import type { ScheduleRow } from "../../model/liveData";
import {
  castNumbering,
  estimatedWrapText,
  rowDuration,
  sceneCastIds,
  sceneCastNumbersText,
  sceneSplitNote,
  totalScheduleMinutes,
  totalSchedulePages,
} from "../../model/scheduleRows";
import type { BlockProps } from "../document/blockProps";
import { InlineTextField } from "../document/InlineTextField";
import { useRenderMode } from "../document/renderMode";
import { columnVisibility } from "./columnSettings";
import { isShotRow, rowHeading, rowSceneNumber, sceneDayNight, sceneOfRow, scenePlace } from "./scheduleCells";

const TABLE_COLUMNS = [
  ["startTime", "Start"],
  ["scene", "Scene"],
  ["description", "Description"],
  ["dayNight", "D/N"],
  ["cast", "Cast"],
  ["location", "Location"],
  ["pages", "Pages"],
  ["duration", "Est (h)"],
] as const;

type ColumnKey = (typeof TABLE_COLUMNS)[number][0];

const LEADING: readonly ColumnKey[] = ["startTime", "scene", "description", "dayNight", "cast", "location"];

export function ScheduleTable({
  block,
  data,
  onConfigChange,
  rows,
  fromTimeline,
}: BlockProps & { rows: ScheduleRow[]; fromTimeline: boolean }) {
  const mode = useRenderMode();
  const format = useTimeFormat();
  const visible = columnVisibility(block.config, "schedule");
  const columns = TABLE_COLUMNS.filter(([key]) => visible(key));
  const shown = (key: ColumnKey) => columns.some(([column]) => column === key);
  const numbering = castNumbering(data, fromTimeline);
  const overrides = (block.config.descriptionOverrides ?? {}) as Record<string, string>;
  const showCustom = visible("customDescription");
  const editCustom = mode === "editor" && !!onConfigChange;
  const setCustom = (key: string, text: string) => {
    const next = { ...overrides };
    if (text.trim() === "") delete next[key];
    else next[key] = text;
    onConfigChange?.({ ...block.config, descriptionOverrides: next });
  };
  const middleSpan = Math.max(1, columns.filter(([key]) => key !== "startTime" && key !== "scene" && key !== "duration").length);

  const leadingSpan = columns.filter(([key]) => LEADING.includes(key)).length;
  const totalPages = totalSchedulePages(rows, data.scenes);
  const totalMinutes = formatScheduleDuration(totalScheduleMinutes(rows));

  return (
    <>
      <table className="cs-table cs-schedule-table">
        <thead>
          <tr>
            {columns.map(([key, label]) => (
              <th key={key} className={`cs-col-${key}`}>
                {label}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {rows.map((row) => {
            const label = breakKindLabel(row.type);
            if (label !== null) {
              return (
                <tr key={row.id} className="cs-break-row">
                  {shown("startTime") && <td className="cs-col-startTime">{row._startTime}</td>}
                  {shown("scene") && <td className="cs-col-scene">[ i ]</td>}
                  <td colSpan={middleSpan}>
                    {label}
                    {row.scheduleDescription ? ` · ${row.scheduleDescription}` : ""}
                  </td>
                  {shown("duration") && <td className="cs-col-duration">{formatScheduleDuration(rowDuration(row))}</td>}
                </tr>
              );
            }
            const scene = sceneOfRow(row, data);
            const split = isShotRow(row) ? null : sceneSplitNote(row, data, fromTimeline);
            const customKey = row.sceneId || row.id;
            const cells: Record<ColumnKey, ReactNode> = {
              startTime: row._startTime,
              scene: isShotRow(row) ? (
                <span className="cs-shot-tag">Shot</span>
              ) : (
                <>
                  <span className="cs-scene-label">Scene</span> <span className="cs-scene-number">{rowSceneNumber(row, scene)}</span>
                </>
              ),
              description: (
                <>
                  <div className="cs-row-heading">{rowHeading(row, scene)}</div>
                  {row.scheduleDescription ? <div className="cs-row-description">{row.scheduleDescription}</div> : null}
                  {split ? (
                    <div className="cs-split-note" data-split-state={split.state} title={split.text}>
                      {split.text}
                    </div>
                  ) : null}
                  {showCustom &&
                    (editCustom ? (
                      <InlineTextField
                        editable
                        value={overrides[customKey] ?? ""}
                        placeholder="Custom callsheet description…"
                        onCommit={(text) => setCustom(customKey, text)}
                        className="cs-custom-description"
                      />
                    ) : overrides[customKey] ? (
                      <div className="cs-custom-description">{overrides[customKey]}</div>
                    ) : null)}
                </>
              ),
              dayNight: sceneDayNight(scene),
              cast: sceneCastNumbersText(sceneCastIds(row, data), numbering),
              location: scenePlace(scene),
              pages: formatPageEighths(scene?.page_eighths ?? null),
              duration: formatScheduleDuration(rowDuration(row)),
            };
            return (
              <tr key={row.id} className="cs-scene-row">
                {columns.map(([key]) => (
                  <td key={key} className={`cs-col-${key}`}>
                    {cells[key]}
                  </td>
                ))}
              </tr>
            );
          })}
        </tbody>
        {shown("pages") ? (
          <tfoot>
            <tr className="cs-total-row">
              {leadingSpan > 0 && <td colSpan={leadingSpan}>TOTAL</td>}
              <td className="cs-col-pages">{totalPages > 0 ? formatPageEighths(totalPages) : "—"}</td>
              {shown("duration") && <td className="cs-col-duration">{totalMinutes}</td>}
            </tr>
          </tfoot>
        ) : shown("duration") ? (
          <tfoot>
            <tr className="cs-total-row">
              {columns.length > 1 && <td colSpan={columns.length - 1}>TOTAL</td>}
              <td className="cs-col-duration">{totalMinutes}</td>
            </tr>
          </tfoot>
        ) : null}
      </table>
      <p className="cs-est-wrap">Est. wrap {estimatedWrapText(rows, format)}</p>
    </>
  );
}
