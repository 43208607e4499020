// The boundary around the route table: lost networks and replaced deployments get their screens,
// every other error goes on to the root boundary.
import { Component, type ErrorInfo, type ReactNode } from "react";
import { useLocation } from "react-router-dom";
import { NewVersionScreen } from "@/components/screens/NewVersionScreen";
import { OfflinePageScreen } from "@/components/screens/OfflinePageScreen";
import { isOnlineNow, probeConnectivityNow } from "@/lib/offline/connectivity";
import { isChunkLoadError, isNetworkOrChunkError } from "@/lib/backend/networkErrors";
import { hasFreshUpdateIntent } from "@/lib/updates/updateIntent";

type Props = { children: ReactNode; path: string };
type State = { error: unknown; caught: boolean; reachable: boolean; expected: boolean; generation: number; path: string };

class PathErrorBoundary extends Component<Props, State> {
  state: State = { error: null, caught: false, reachable: true, expected: false, generation: 0, path: this.props.path };

  static getDerivedStateFromError(error: unknown): Partial<State> {
    const expected = isChunkLoadError(error) && hasFreshUpdateIntent();
    return { error, caught: true, expected, reachable: expected ? true : isOnlineNow() };
  }

  static getDerivedStateFromProps(props: Props, state: State): Partial<State> | null {
    if (props.path === state.path) return null;
    return { path: props.path, error: null, caught: false };
  }

  componentDidCatch(error: unknown, info: ErrorInfo): void {
    console.error("[RouteErrorBoundary]", error, info.componentStack);
    if (this.state.expected || !isNetworkOrChunkError(error)) return;
    void probeConnectivityNow().then((reachable) => {
      if (this.state.error === error) this.setState({ reachable });
    });
  }

  private retry = () => {
    void probeConnectivityNow().then((reachable) => {
      if (reachable) window.location.reload();
      else this.setState((state) => ({ error: null, caught: false, generation: state.generation + 1 }));
    });
  };

  render(): ReactNode {
    const { caught, error, reachable, generation } = this.state;
    if (!caught) return <RemountKey key={generation}>{this.props.children}</RemountKey>;
    if (reachable && isChunkLoadError(error)) return <NewVersionScreen onReload={() => window.location.reload()} />;
    if (!reachable && isNetworkOrChunkError(error)) return <OfflinePageScreen onRetry={this.retry} />;
    throw error;
  }
}

function RemountKey({ children }: { children: ReactNode }) {
  return <>{children}</>;
}

export function RouteErrorBoundary({ children }: { children: ReactNode }) {
  const { pathname } = useLocation();
  return <PathErrorBoundary path={pathname}>{children}</PathErrorBoundary>;
}
