// The choice every data widget makes: loading, failed (with a retry), nothing to show, or its
// content drawn from the loaded data.
import type { ReactNode } from "react";

import { WidgetEmptyState, WidgetError, WidgetLoading } from "./WidgetStates";

export interface WidgetQueryLike<T> {
  data: T | undefined;
  isLoading: boolean;
  isError: boolean;
  refetch: () => unknown;
}

export function WidgetQueryBody<T>({
  query,
  emptyText,
  isEmpty,
  children,
}: {
  query: WidgetQueryLike<T>;
  emptyText: string;
  isEmpty?: (data: NonNullable<T>) => boolean;
  children: (data: NonNullable<T>) => ReactNode;
}) {
  if (query.isLoading) return <WidgetLoading />;
  if (query.isError) return <WidgetError onRetry={() => void query.refetch()} />;
  const data = query.data;
  if (data === undefined || data === null || (isEmpty?.(data) ?? (Array.isArray(data) && data.length === 0))) {
    return <WidgetEmptyState message={emptyText} />;
  }
  return <>{children(data)}</>;
}
