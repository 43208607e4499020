// The full-page layout of the offline and new-version screens.
import type { ReactNode } from "react";

export type NoticeAction = { label: string; onClick: () => void };

export type FullPageNoticeProps = {
  icon: ReactNode;
  title: string;
  subtitle: string;
  statusLine?: string;
  primaryAction: NoticeAction;
  secondaryAction?: NoticeAction;
};

export function FullPageNotice({ icon, title, subtitle, statusLine, primaryAction, secondaryAction }: FullPageNoticeProps) {
  return (
    <div className="rk-full-page-notice">
      <div className="rk-full-page-notice__column">
        <div className="rk-full-page-notice__badge" aria-hidden="true">
          {icon}
        </div>
        <h1 className="rk-full-page-notice__title">{title}</h1>
        <p className="rk-full-page-notice__subtitle">{subtitle}</p>
        {statusLine ? (
          <p className="rk-full-page-notice__status" role="status" aria-live="polite">
            {statusLine}
          </p>
        ) : null}
        <div className="rk-full-page-notice__actions">
          <button type="button" className="rk-button rk-button--primary rk-button--sm" onClick={primaryAction.onClick}>
            {primaryAction.label}
          </button>
          {secondaryAction ? (
            <button type="button" className="rk-button rk-button--secondary rk-button--sm" onClick={secondaryAction.onClick}>
              {secondaryAction.label}
            </button>
          ) : null}
        </div>
      </div>
    </div>
  );
}
