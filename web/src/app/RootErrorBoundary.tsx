// The last boundary: a render error nothing else handled is reported and replaces the application
// with the crash fallback. Reloading the page starts a new boot.
import { captureException } from "@sentry/browser";
import { Component, useEffect, type ErrorInfo, type ReactNode } from "react";
import { offerCrashReport } from "../lib/errorReporting";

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
    const eventId = captureException(error, { contexts: { react: { componentStack: info.componentStack ?? "" } } });
    this.setState({ eventId });
  }

  render(): ReactNode {
    return this.state.crashed ? <RootCrashFallback eventId={this.state.eventId} /> : this.props.children;
  }
}
