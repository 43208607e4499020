// The last boundary: a render error nothing else handled is reported and replaces the application
// with the crash fallback. Reloading the page starts a new boot.
import { Component, useEffect, type ErrorInfo, type ReactNode } from "react";
import { offerCrashReport, reportRenderCrash } from "@/lib/errors/errorReporting";

export function RootCrashFallback({ eventId }: { eventId: string | null }) {
  useEffect(() => offerCrashReport(eventId), [eventId]);
  return <p>Something went wrong.</p>;
}

type State = { crashed: boolean; eventId: string | null };

export class RootErrorBoundary extends Component<{ children: ReactNode }, State> {
  state: State = { crashed: false, eventId: null };

  static getDerivedStateFromError(): Partial<State> {
    return { crashed: true };
  }

  componentDidCatch(error: unknown, info: ErrorInfo): void {
    reportRenderCrash(error, info.componentStack ?? "", (eventId) => this.setState({ eventId }));
  }

  render(): ReactNode {
    return this.state.crashed ? <RootCrashFallback eventId={this.state.eventId} /> : this.props.children;
  }
}
