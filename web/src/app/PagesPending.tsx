// Stands in for the route table until the application's pages exist: it says so and shows
// whose session this page holds.
import { useSuspenseQuery } from "@tanstack/react-query";
import { useAuth } from "../lib/AuthProvider";
import { supabase } from "../lib/supabase";

function SignedInAs({ userId, email }: { userId: string; email: string | undefined }) {
  const { data } = useSuspenseQuery({
    queryKey: ["profile", userId],
    queryFn: async () => {
      const { data: row, error } = await supabase.from("profiles").select("display_name, username").eq("id", userId).maybeSingle();
      if (error) throw new Error(error.message);
      return row as { display_name: string | null; username: string | null } | null;
    },
  });
  const name = data?.username?.trim() || data?.display_name?.trim() || email || "Account";
  return <p data-testid="session-user">Signed in as {name}</p>;
}

export default function PagesPending() {
  const { user, loading } = useAuth();
  return (
    <main className="rk-pages-pending">
      <h1>Reelmark</h1>
      <p>The application's pages are not part of this build yet.</p>
      {loading ? null : user ? (
        <SignedInAs userId={user.id} email={user.email} />
      ) : (
        <p data-testid="session-user">Not signed in</p>
      )}
    </main>
  );
}
