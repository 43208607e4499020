export function App() {
  return (
    <main className="rk-frame">
      <h1>Reelmark</h1>
      <p>The application's pages are not available in this build yet.</p>
    </main>
  );
}
