// The preview's running order: breaks marked as such, scenes and shots with their cast numbers,
// the total and the estimated wrap.
import type { PreviewSheet } from "../../model/previewSheet";
import { BlockSection } from "../document/BlockSection";
import { SectionHeader } from "../document/SectionHeader";

export function PreviewSchedule({ sheet }: { sheet: PreviewSheet }) {
  return (
    <BlockSection header={<SectionHeader icon="Clock" title="Schedule" meta={sheet.dayLine} />}>
      {sheet.schedule.length === 0 ? (
        <p className="cs-empty">No schedule blocks added.</p>
      ) : (
        <>
          <table className="cs-table cs-schedule-table">
            <thead>
              <tr>
                <th className="cs-col-startTime">Start</th>
                <th className="cs-col-scene">Scene</th>
                <th>Description</th>
                <th className="cs-col-dayNight">D/N</th>
                <th className="cs-col-cast">Cast</th>
                <th className="cs-col-duration">Est (h)</th>
              </tr>
            </thead>
            <tbody>
              {sheet.schedule.map((row) =>
                row.kind === "break" ? (
                  <tr key={row.id} className="cs-break-row">
                    <td>{row.start}</td>
                    <td colSpan={4}>
                      <span className="cs-break-marker">[ i ]</span>
                      {row.label}
                    </td>
                    <td className="cs-col-duration">{row.duration}</td>
                  </tr>
                ) : (
                  <tr key={row.id}>
                    <td>{row.start}</td>
                    <td className="cs-scene-number">{row.scene}</td>
                    <td>
                      <div>{row.heading}</div>
                      {row.description ? <div className="cs-row-description">{row.description}</div> : null}
                    </td>
                    <td className="cs-col-dayNight">{row.dayNight}</td>
                    <td className="cs-col-cast">{row.cast}</td>
                    <td className="cs-col-duration">{row.duration}</td>
                  </tr>
                ),
              )}
              <tr className="cs-total-row">
                <td colSpan={5}>TOTAL</td>
                <td className="cs-col-duration">{sheet.totalDuration}</td>
              </tr>
            </tbody>
          </table>
          <p className="cs-est-wrap">Est. wrap {sheet.wrap}</p>
        </>
      )}
    </BlockSection>
  );
}
