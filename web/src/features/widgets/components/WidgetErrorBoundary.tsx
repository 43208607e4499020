// Keeps a widget that throws while drawing inside its own card: the failed state with a retry
// that draws it again, the rest of the page untouched.
import { Component, type ErrorInfo, type ReactNode } from "react";

import { WidgetShell } from "./WidgetShell";
import { WidgetError } from "./WidgetStates";

interface Props {
  widgetType: string;
  children: ReactNode;
}

export class WidgetErrorBoundary extends Component<Props, { failed: boolean }> {
  state = { failed: false };

  static getDerivedStateFromError(): { failed: boolean } {
    return { failed: true };
  }

  componentDidCatch(error: Error, info: ErrorInfo): void {
    console.error(`[widget:${this.props.widgetType}] crashed during render:`, error, info.componentStack);
  }

  render() {
    if (!this.state.failed) return this.props.children;
    return (
      <WidgetShell widgetType={this.props.widgetType}>
        <WidgetError onRetry={() => this.setState({ failed: false })} />
      </WidgetShell>
    );
  }
}
