// What the frame draws above every page on demand: the new-project wizard, desktop notifications,
// the announcement card and the help-offer watcher. None of it is part of the
// first paint, so it loads as its own module once the first screen is up.
import { AnnouncementSurface } from "@/features/collaboration/announcements/components/AnnouncementSurface";
import { DesktopNotifications } from "@/features/collaboration/notifications/components/DesktopNotifications";
import { HelpNudgeWatcher } from "@/features/collaboration/nudges/components/HelpNudgeWatcher";
import { NewProjectWizardHost } from "@/features/projects/wizard/components/NewProjectWizardHost";

export default function FrameOverlays() {
  return (
    <>
      <NewProjectWizardHost />
      <DesktopNotifications />
      <AnnouncementSurface />
      <HelpNudgeWatcher />
    </>
  );
}
