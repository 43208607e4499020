// Keeps a failing editor from taking the page down: the error is logged and replaced by a notice
// that retries or returns to the documents.
import { Component, type ErrorInfo, type ReactNode } from "react";

import { Button } from "@/components/primitives/Button/Button";

interface Props {
  children: ReactNode;
  onBack(): void;
}

export class EditorErrorBoundary extends Component<Props, { error: Error | null; attempt: number }> {
  override state = { error: null as Error | null, attempt: 0 };

  static getDerivedStateFromError(error: Error) {
    return { error };
  }

  override componentDidCatch(error: Error, info: ErrorInfo) {
    console.error("[EditorErrorBoundary]", error, info.componentStack);
  }

  override render() {
    const { error, attempt } = this.state;
    if (!error)
      return (
        <div key={attempt} className="flex h-full min-h-0 flex-1 flex-col">
          {this.props.children}
        </div>
      );
    return (
      <div className="flex flex-1 flex-col items-center justify-center gap-3 p-8 text-center">
        <p className="font-medium">Something went wrong loading the editor.</p>
        <p className="text-[var(--text-sec)]">{error.message}</p>
        <div className="flex gap-2">
          <Button onClick={() => this.setState({ error: null, attempt: attempt + 1 })}>Retry</Button>
          <Button variant="secondary" onClick={this.props.onBack}>
            Back to documents
          </Button>
        </div>
      </div>
    );
  }
}
