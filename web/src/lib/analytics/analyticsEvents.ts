// The event names analytics sends.
export const AnalyticsEvent = {
  SIGNUP_FORM_STARTED: "signup_form_started",
  SIGN_UP: "sign_up",
  SIGN_IN: "sign_in",
  SIGN_OUT: "sign_out",
  EMAIL_VERIFIED: "email_verified",
  ONBOARDING_COMPLETED: "onboarding_completed",
  TOUR_ELIGIBLE: "tour_eligible",
  TOUR_STARTED: "tour_started",
  TOUR_RESUMED: "tour_resumed",
  TOUR_COMPLETED: "tour_completed",
  TOUR_ABANDONED: "tour_abandoned",
  TOUR_SKIPPED_PRE_START: "tour_skipped_pre_start",
  STEP_VIEWED: "step_viewed",
  STEP_COMPLETED: "step_completed",
  STEP_SKIPPED: "step_skipped",
  SECTION_COMPLETED: "section_completed",
  CREATE_PROJECT: "create_project",
  FIRST_PROJECT_CREATED: "first_project_created",
  PROJECT_OPENED: "project_opened",
  OPEN_GEAR: "open_gear",
  OPEN_SHOTLIST: "open_shotlist",
  OPEN_SCHEDULE: "open_schedule",
  OPEN_PEOPLE: "open_people",
  ADD_GEAR: "add_gear",
  ADD_CREW: "add_crew",
  ADD_CAST: "add_cast",
  EXPORT_COMPLETED: "export_completed",
  SHARE_LINK_CREATED: "share_link_created",
  CANVAS_OPENED: "canvas_opened",
  CANVAS_CONTENT_MISSING: "canvas_content_missing",
  HELP_NUDGE_SHOWN: "help_nudge_shown",
  HELP_NUDGE_OPENED: "help_nudge_opened",
  HELP_NUDGE_DISMISSED: "help_nudge_dismissed",
} as const;
export type AnalyticsEventName = (typeof AnalyticsEvent)[keyof typeof AnalyticsEvent];

const DOCUMENT_TYPES = new Set(["whiteboard", "diagram", "beatboard", "file", "richdoc", "slides", "markup", "script"]);

export function normalizeDocumentType(type: unknown): string {
  return typeof type === "string" && DOCUMENT_TYPES.has(type) ? type : "unknown";
}
