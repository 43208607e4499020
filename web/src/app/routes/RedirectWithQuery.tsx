// Sends one path to another, keeping the query string and fragment, replacing the history entry.
import { Navigate, useLocation } from "react-router-dom";

export function RedirectWithQuery({ to }: { to: string }) {
  const { search, hash } = useLocation();
  return <Navigate to={`${to}${search}${hash}`} replace />;
}
