// The application-wide providers, outermost first. The order is load-bearing: the query cache, the
// frame's tables and tooltips sit outside the router; the session sits inside it, and every preference provider below
// reads the session. The guided tour and the help assistant wrap the pages that report to them;
// the menu handler comes last inside them all: it navigates and opens the new-project wizard.
// The announcement card and the help-offer watcher are drawn once, above every page; the canvas
// kit loads in idle time after each move to another page. The overlays load as their own module
// once the start's first screen is up; the shortcuts dialog's host listens from the first render.
import { QueryClientProvider, type QueryClient } from "@tanstack/react-query";
import { Suspense, type ReactNode } from "react";
import { BrowserRouter } from "react-router-dom";

import { TooltipProvider } from "@/components/primitives/Tooltip";
import { UiToaster } from "@/components/ui/toaster";
import { AuthProvider } from "@/lib/auth/AuthProvider";
import { OfflineSync } from "@/lib/offline/OfflineSync";
import { MotionPreferenceProvider, ReducedMotionAttribute } from "@/lib/appearance/reducedMotion";
import { RouteErrorBoundary } from "../routes/RouteErrorBoundary";
import { ThemePreferenceProvider } from "@/lib/appearance/ThemePreference";
import { TimeFormatProvider } from "@/lib/time/TimeFormatScope";
import { DeepLinkHandler } from "../desktop/deepLinks/DeepLinkHandler";
import { DesktopChromeFallback } from "../desktop/DesktopChromeFallback";
import { NativeMenuActions } from "../desktop/menuActions/NativeMenuActions";
import { MarklyProvider } from "@/features/collaboration/assistant/components/MarklyProvider";
import { GuidedTour } from "@/features/collaboration/tour/components/GuidedTour";
import { WizardProvider } from "@/features/projects/wizard/components/WizardProvider";
import { RecoveryRedirect } from "../routes/guards/RecoveryRedirect";
import { RouteFallbackSpinner } from "../routes/RouteFallbackSpinner";
import { CanvasKitPreloader } from "./CanvasKitPreloader";
import { FirstScreenMark, FrameOverlaysAfterStart } from "./FrameOverlaysAfterStart";
import { FrameTables } from "./FrameTables";
import { RouteChangeHaptic } from "./RouteChangeHaptic";
import { ShortcutsDialogHost } from "../shortcuts/ShortcutsDialogHost";

export function AppProviders({ queryClient, children }: { queryClient: QueryClient; children: ReactNode }) {
  return (
    <QueryClientProvider client={queryClient}>
      <FrameTables>
        <TooltipProvider>
          <UiToaster />
          <DesktopChromeFallback />
          <BrowserRouter>
            <RouteChangeHaptic />
            <CanvasKitPreloader />
            <AuthProvider>
              <OfflineSync />
              <DeepLinkHandler />
              <ReducedMotionAttribute />
              <MotionPreferenceProvider>
                <TimeFormatProvider>
                  <ThemePreferenceProvider>
                    <GuidedTour>
                      <MarklyProvider>
                        <WizardProvider>
                          <Suspense fallback={<RouteFallbackSpinner />}>
                            <RouteErrorBoundary>
                              <RecoveryRedirect>{children}</RecoveryRedirect>
                            </RouteErrorBoundary>
                            <FirstScreenMark />
                          </Suspense>
                          <FrameOverlaysAfterStart />
                          <ShortcutsDialogHost />
                          <NativeMenuActions />
                        </WizardProvider>
                      </MarklyProvider>
                    </GuidedTour>
                  </ThemePreferenceProvider>
                </TimeFormatProvider>
              </MotionPreferenceProvider>
            </AuthProvider>
          </BrowserRouter>
        </TooltipProvider>
      </FrameTables>
    </QueryClientProvider>
  );
}
