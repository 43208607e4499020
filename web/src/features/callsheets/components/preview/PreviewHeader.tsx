// The masthead of the draft's preview: the key crew, the title with the general call and the
// announcements, and the day with its date and milestones.
import type { PreviewSheet } from "../../model/previewSheet";

export function PreviewHeader({ sheet }: { sheet: PreviewSheet }) {
  return (
    <div className="cs-masthead">
      <div className="cs-masthead-left">
        <div className="cs-key-staff" data-testid="preview-key-crew">
          {sheet.keyCrew.map((line) => (
            <div key={line.label} className="cs-key-row">
              <span className="cs-key-label">{line.label}:</span>
              <span className="cs-key-value">{line.name}</span>
            </div>
          ))}
        </div>
      </div>
      <div className="cs-masthead-centre">
        <h1 className="cs-title">{sheet.title}</h1>
        <div className="cs-general-call-label">General Call Time</div>
        <div className="cs-general-call-time">{sheet.generalCall}</div>
        {sheet.announcements ? <p className="cs-announcements">{sheet.announcements}</p> : null}
      </div>
      <div className="cs-masthead-right">
        <div className="cs-day-line">{sheet.dayLine}</div>
        {sheet.date ? <div className="cs-date">{sheet.date}</div> : null}
        <dl className="cs-key-times" data-testid="preview-milestones">
          {sheet.milestones.map((milestone) => (
            <div key={milestone.label} className="cs-key-time-row" data-milestone={milestone.label}>
              <dt className="cs-key-time-label">{milestone.label}</dt>
              <dd className="cs-key-time-value">{milestone.value}</dd>
            </div>
          ))}
        </dl>
      </div>
    </div>
  );
}
