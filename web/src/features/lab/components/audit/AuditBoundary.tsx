// Keeps a broken section or sample from taking the audit page down: it logs the failure once and
// shows a warning card in its place until the page is reloaded.
import { Component, type ErrorInfo, type ReactNode } from "react";

import { WarningCard } from "./WarningCard";

interface Props {
  label?: string;
  src?: string;
  children: ReactNode;
}

export class AuditBoundary extends Component<Props, { message: string | null }> {
  state = { message: null as string | null };

  static getDerivedStateFromError(error: unknown) {
    return { message: error instanceof Error ? error.message : String(error) };
  }

  componentDidCatch(error: unknown, info: ErrorInfo) {
    console.warn("[LabAudit] Component render error:", error, info.componentStack);
  }

  render() {
    if (this.state.message === null) return this.props.children;
    return <WarningCard label={this.props.label} reason={`Failed to render: ${this.state.message}`} src={this.props.src} />;
  }
}
